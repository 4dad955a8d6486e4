#pragma once

#include "game/enemies/Enemy.h"
#include "platform/core/Math.h"

// An enemy soldier. The track carries it forward; near the squad it slides sideways onto the squad's line.
class AiSolider final : public Enemy {
public:
    // Once past the squad and this far from it, it is back in its pool.
    static constexpr float kGoneBehindSquad = 5;

    // Prepares it for a new life, idle, in skin `index`. A `delay` from 0 to 1 makes it steer later.
    void SetUP(Node& squad, int index, float delay);
    // `offset` is where in the walk cycle it begins.
    void StartMoving(float offset);
    void FixedStepUpdate() override;

    void OnHit(float damage);
    // Pays the kill reward, and returns to the pool after `Delay` seconds.
    void OnDie(float Delay = 2);
    void CollidedWithPlayer() { OnDie(0); }
    void AssignToPool();

    // It steers within this distance of the squad, less its own delay of 1 to 3.
    float followAfterDistance = 0;
    // Its sideways speed where steering begins, and at a distance of 1.
    float lowStrength = 0;
    float highStrength = 0;
    // In degrees a second.
    float rotateSpeed = 720;
    std::vector<AiSkinData> skinData;

    // The full health of this life.
    float health = 0;

private:
    void Chase(Vec3 toSquad);
    void TurnToward(Vec3 direction);
    void ForgetHeading();
    void FlashWhite();
    void ShowKillCoin();
    void KillTweens();

    float followSpeed = 0;
    float followDelay = 0;
    Vec3 pos = kZero;
    Quat targetRotation = kNoRotation;
    Ref<MeshRenderer> CurrentMesh;
    MaterialInstance cachedDeadMat;
    Tween dieSequence;
};
