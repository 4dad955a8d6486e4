/*
 * Answers sphere queries against the current PhysicsWorld and passes the engine's step calls on to
 * it and to the triggers. Both queries gather candidates through ForEachTouching, with a visitor
 * whose answer says whether to go on. BeginStep settles where colliders are seen during the step,
 * and DeliverTriggers follows once the step has moved them.
 */
#include "platform/physics/Physics.h"

#include "platform/core/PerLaunch.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Triggers.h"

namespace {
PerLaunch<Triggers> triggers;
}  // namespace

void Physics::LetLayersMeet(Layer a, Layer b) { triggers->LetLayersMeet(a, b); }

std::optional<SweepHit> Physics::SweepSphere(Vec3 centre, float radius, Vec3 direction, float distance,
                                             LayerMask layers) {
    if (direction == kZero) return std::nullopt;
    // The direction must have length 1 for `distance` to be a length in the world.
    if (const float squared = glm::dot(direction, direction); squared != 1) direction /= std::sqrt(squared);

    const Vec3 halfWay = direction * (distance / 2);
    // One volume around the whole path picks the candidates: 4 units along x give a centre 2 units
    // ahead and a core reaching 2 each way.
    const Volume path{centre + halfWay, glm::abs(halfWay), radius};
    std::optional<SweepHit> nearest;
    PhysicsWorld::Current().ForEachTouching(path, layers, [&](const ColliderSet::Member& member, const Volume& volume) {
        if (const auto travelled = volume.SweptBy({centre, kZero, radius}, direction, distance)) {
            // Each hit shortens the sweep, so later candidates are tested only over what is left
            // and the last hit recorded is the nearest.
            distance = *travelled;
            nearest = {member.collider, volume.SurfaceNearest(centre + direction * distance)};
        }
        return true;
    });
    return nearest;
}

int Physics::OverlapSphere(Vec3 centre, float radius, LayerMask layers, std::span<Collider*> found) {
    const Volume sphere{centre, kZero, radius};
    std::size_t count = 0;
    PhysicsWorld::Current().ForEachTouching(sphere, layers, [&](const ColliderSet::Member& member, const Volume&) {
        if (count < found.size()) found[count++] = member.collider;
        // Stops as soon as the span is full; which colliders fill it depends on the search order,
        // not on distance.
        return count < found.size();
    });
    return int(count);
}

void Physics::BeginStep() { PhysicsWorld::Current().BeginStep(); }

void Physics::DeliverTriggers() { triggers->Deliver(PhysicsWorld::Current()); }
