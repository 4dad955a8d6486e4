#pragma once

#include <array>

#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

class Trail;

// Flies straight to the point it was aimed at, and damages the first thing in its way.
class Bullet final : public DispatchedBehaviour {
public:
    // Takes off from where it stands.
    void SetUp(Vec3 Position, float damage, int level);
    void FixedStepUpdate() override;
    void HandleHit(Collider& collider);
    void ReassignToPool();

    LayerMask layers = 0;
    // In flights a second, whatever their length.
    float moveSpeed = 0;
    // Also how far it looks ahead.
    float sphereRadius = 0;
    Ref<Trail> trail;

private:
    // Scratch space: it carries nothing from one query to the next.
    static inline std::array<Collider*, 1> _overlapBuffer{};

    void ShowHitEffect() const;

    Vec3 targetPos = kZero;
    Vec3 startingPos = kZero;
    Vec3 nextPos = kZero;
    int bulletLevel = 0;
    bool travel = false;
    float t = 0;
    float bulletDamage = 0;
};
