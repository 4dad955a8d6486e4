/*
 * Describes a trigger volume in its node's terms and turns it into a world volume on request.
 * Being switched on or off enters it in the current PhysicsWorld or takes it out.
 */
#include "platform/physics/Collider.h"

#include <stdexcept>

#include "platform/core/Node.h"
#include "platform/physics/PhysicsWorld.h"

void Collider::SetCapsule(Vec3 centre, float radius, float height) {
    // A height of 2 and a radius of 0.5 leave a core reaching 0.5 each way; a height below the
    // diameter leaves a ball.
    shape = {centre, kUp * std::max(height / 2 - radius, 0.0f), radius};
}

void Collider::SetBox(Vec3 centre, Vec3 size) { shape = {centre, size / 2.0f, 0}; }

void Collider::SetLayer(Layer value) {
    if (value < 0 || value >= kLayerCount) throw std::out_of_range("Collider: a layer is a number from 0 to 31");
    if (value == layer) return;
    // Add files a collider under its layer of the moment, so it leaves before the change and joins
    // after it, with a new serial.
    if (IsRunning()) OnDisable();
    layer = value;
    if (IsRunning()) OnEnable();
}

Volume Collider::WorldVolume() const {
    const Transform& world = GetNode().World();
    const Vec3 scale = glm::abs(world.scale);
    // Most centres lie straight above a node that only turns about the vertical, which leaves them where they are.
    const bool upright = shape.centre.x == 0 && shape.centre.z == 0 && world.rotation.x == 0 && world.rotation.z == 0;
    const Vec3 centre = upright ? world.position + shape.centre * world.scale : world.Apply(shape.centre);
    return {centre, shape.halfCore * scale, shape.radius * std::max(scale.x, scale.z)};
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().Remove(*this); }
