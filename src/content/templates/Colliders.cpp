/*
 * Adds a collider to a node and puts it on a physics layer, with helpers that shape it.
 */
#include "content/templates/Colliders.h"

#include "platform/core/Node.h"

Collider& AddCollider(Node& node, Layer layer) {
    Collider& collider = node.Add<Collider>();
    collider.SetLayer(layer);
    return collider;
}

Collider& AddBody(Node& node, Layer layer, float radius, float height) {
    Collider& body = AddCollider(node, layer);
    // Lifted by half its height so that its foot is at the node's origin.
    body.SetCapsule(kUp * (height / 2), radius, height);
    return body;
}

Collider& AddBox(Node& node, Layer layer, Vec3 size, float centreZ) {
    Collider& box = AddCollider(node, layer);
    box.SetBox({0, size.y / 2, centreZ}, size);
    return box;
}
