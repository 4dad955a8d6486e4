#include "content/templates/Layers.h"

#include "platform/physics/Physics.h"

// Soldiers must not meet gates, which are hurdles too and would cost them their lives.
void Layers::LetMeet() {
    for (Layer other : {kGateLine, kWaveMarker}) Physics::LetLayersMeet(kSquad, other);
    for (Layer other : {kEnemy, kObstacle, kMonsterReach}) Physics::LetLayersMeet(kSoldier, other);
    for (Layer other : {kObstacle, kGateTarget}) Physics::LetLayersMeet(kRecycler, other);
}
