#pragma once

#include "game/data/Enums.h"
#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Math.h"

class Animator;
class MeshRenderer;
struct Mesh;

// One soldier of the squad: leans, glides to its slot, fires when its shot timer runs out and falls at a contact.
class Solider final : public DispatchedBehaviour {
public:
    void FixedStepUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // Starts running afresh, upright, and stops any glide.
    void OnStart();
    // Does nothing for the state it is in.
    void ChangeAnimationState(PlayerAnimationState anim);
    void RunForceFully();
    // A lean may begin at any moment, but must finish its blend before it is left.
    bool IsReadyForAnimSwithc(PlayerAnimationState anim) const;
    // Glides there from where it is.
    void ChangeLocalPostion(Vec3 newPos);

    void ChangeMesh(const Mesh* mesh);
    void SetFireDelay(float delay) { fireDelay = delay; }
    // Arms a shot for `fireDelay` seconds from now, in place of one still waiting.
    void FireBullet(float shotDamage, int level);
    void Disarm() { startTimer = false; }
    void Shoot();

    // Has the bool "Run" and the float "Turn".
    Ref<Animator> animator;
    // Of the turn blend, in blends a second.
    float switchingSpeed = 0;
    // The muzzle.
    Ref<Node> shootingTransform;
    Ref<MeshRenderer> weaponMesh;

    Ref<Node> target;
    PlayerAnimationState state = PlayerAnimationState::none;
    // Its moment within a volley.
    float fireDelay = 0;

private:
    void StartTurn(float turn);
    void StepShotTimer();
    void StepTurn();
    void StepGlide();

    // The armed shot.
    bool startTimer = false;
    float shoot = 0;
    float damage = 0;
    int weaponLevel = 0;

    // The blend of "Turn": -1 leans left and 1 right.
    bool switchTurn = false;
    float start = 0;
    float end = 0;
    float t = 0;

    // The glide.
    bool switchPos = false;
    Vec3 startPos = kZero;
    Vec3 targetPos = kZero;
    float s = 0;
};
