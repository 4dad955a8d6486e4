/*
 * Sends a gate's whole group back through its handler, and any other hurdle by itself; other
 * colliders are ignored. A second panel of the same group changes nothing, since the pool lists a
 * group once.
 */
#include "game/pooling/PoolingAssigner.h"

#include "game/gates/Gate.h"
#include "game/gates/GateSystem.h"
#include "game/pooling/PoolingManager.h"
#include "platform/core/Node.h"
#include "platform/physics/Collider.h"

// Gates first, since a gate is also a hurdle.
void PoolingAssigner::OnTriggerEnter(Collider& other) {
    if (auto* gate = other.GetNode().Get<Gate>()) {
        PoolingManager::instance->AssignGateBackToPool(*gate->handler);
    } else if (auto* hurdle = other.GetNode().Get<Hurdle>()) {
        PoolingManager::instance->AssignHurdleBackToPool(*hurdle);
    }
}
