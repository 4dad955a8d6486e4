#include "content/templates/Layers.h"

#include "platform/core/Node.h"
#include "platform/physics/Physics.h"

// Soldiers must not meet gates, which are hurdles too and would cost them their lives.
void Layers::LetMeet() {
    for (Layer other : {kGateLine, kWaveMarker}) Physics::LetLayersMeet(kSquad, other);
    for (Layer other : {kEnemy, kObstacle, kMonsterReach}) Physics::LetLayersMeet(kSoldier, other);
    for (Layer other : {kObstacle, kGateTarget}) Physics::LetLayersMeet(kRecycler, other);
}

Collider& AddCollider(Node& node, Layer layer) {
    Collider& collider = node.Add<Collider>();
    collider.SetLayer(layer);
    return collider;
}

Collider& AddBody(Node& node, Layer layer, float radius, float height) {
    Collider& body = AddCollider(node, layer);
    body.SetCapsule(kUp * (height / 2), radius, height);
    return body;
}

Collider& AddBox(Node& node, Layer layer, Vec3 size, float centreZ) {
    Collider& box = AddCollider(node, layer);
    box.SetBox({0, size.y / 2, centreZ}, size);
    return box;
}
