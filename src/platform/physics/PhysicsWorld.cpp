/*
 * Sorts running colliders into one set for each layer and uses layer masks to skip sets with
 * nothing to do. `occupied` marks layers that may have members, and `withNewcomers` those with
 * volumes still to capture. Volumes are forgotten first and captured second, since a capture only
 * adds those that are lacking.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<PhysicsWorld> current;
}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return *current; }

void PhysicsWorld::Add(Collider& collider) {
    const Layer layer = collider.GetLayer();
    sets[layer].Add(collider, ++lastSerial);
    occupied |= MaskOf(layer);
    withNewcomers |= MaskOf(layer);
}

bool PhysicsWorld::StillRuns(const Collider& collider, std::uint64_t serial) const {
    // Only a running collider has a valid place in its set, so that is asked first. A different
    // serial means it was switched off and on meanwhile.
    return collider.IsRunning() && sets[collider.GetLayer()].SerialOf(collider) == serial;
}

void PhysicsWorld::BeginStep() {
    ForgetVolumes(occupied);
    CaptureNewcomers(queried);
}

void PhysicsWorld::CaptureAll(LayerMask layers) {
    ForgetVolumes(layers);
    CaptureNewcomers(layers);
}

void PhysicsWorld::ForgetVolumes(LayerMask layers) {
    ForEachLayer(layers & occupied, [this](Layer layer) {
        sets[layer].ForgetVolumes();
        if (sets[layer].Size() == 0) occupied &= ~MaskOf(layer);
    });
    // Whatever stayed has lost its volume and counts as a newcomer; layers not captured now keep
    // their mark for later.
    withNewcomers |= layers & occupied;
}

void PhysicsWorld::CaptureNewcomers(LayerMask layers) {
    ForEachLayer(layers & withNewcomers, [this](Layer layer) { sets[layer].CaptureNewcomers(); });
    withNewcomers &= ~layers;
}
