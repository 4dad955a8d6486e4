/*
 * Carries a shot from its starting place to its aim point in fixed steps and passes its damage to
 * one hurdle or enemy. The node must be placed before SetUp, which takes the start of the flight
 * from it. Each step then hits something, moves on or, at the end of the flight, returns the
 * bullet to the pool.
 */
#include "game/squad/Bullet.h"

#include "game/data/Data_Manager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/obstacles/Hurdle.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/HitVfx.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Trail.h"

void Bullet::SetUp(Vec3 Position, float damage, int level) {
    targetPos = Position;
    startingPos = GetNode().Position();
    t = 0;
    bulletLevel = level;
    bulletDamage = damage;
    // The node has just been moved to a new start, and the trail must not keep points from the
    // last flight.
    trail->Clear();
    trail->colorGradient = Data_Manager::instance->GetWeaponTrailColor(bulletLevel);
    travel = true;
    SetActive(true);
}

// The sweep looks down the track whatever the flight's direction; the overlap catches what has come onto the bullet.
void Bullet::FixedStepUpdate() {
    if (!travel) return;
    t += moveSpeed * Time::kFixedStep;
    nextPos = Lerp(startingPos, targetPos, t);

    Node& node = GetNode();
    const Vec3 position = node.Position();
    if (const auto hit = Physics::SweepSphere(position, sphereRadius, kForward, sphereRadius, layers)) {
        node.SetPosition(hit->point);
        HandleHit(*hit->collider);
    } else if (Physics::OverlapSphere(position, sphereRadius, layers, _overlapBuffer) > 0) {
        HandleHit(*_overlapBuffer.front());
    } else {
        node.StepTo(nextPos);
        if (t >= 1) ReassignToPool();
    }
}

void Bullet::HandleHit(Collider& collider) {
    // The bullet is handed back first, yet its position and damage are still read below, so
    // pooling must leave both as they are.
    ReassignToPool();
    ShowHitEffect();

    const Node& struck = collider.GetNode();
    if (auto* hurdle = struck.Get<Hurdle>()) {
        hurdle->OnHit(bulletDamage);
    } else if (auto* solider = struck.Get<AiSolider>()) {
        solider->OnHit(bulletDamage);
    } else if (auto* monster = struck.Get<Monster>()) {
        monster->OnHit(bulletDamage);
    }
}

void Bullet::ShowHitEffect() const {
    const Vec3 position = GetNode().Position();
    // Null means that no burst is shown, as when the last one was too close; the damage is dealt
    // all the same.
    if (HitVfx* effect = PoolingManager::instance->GetVfx(bulletLevel, position)) {
        effect->GetNode().SetPosition(position);
        effect->Explode();
    }
}

void Bullet::ReassignToPool() {
    travel = false;
    t = 0;
    PoolingManager::instance->AssignBulletBackToPool(*this);
}
