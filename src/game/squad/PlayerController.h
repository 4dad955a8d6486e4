#pragma once

#include <vector>

#include "game/data/Structs.h"
#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Math.h"

class Gate;
class ParticleSystem;
class Solider;

// The squad: steers it, keeps its soldiers on a sunflower spiral and runs the clock of its volleys.
class PlayerController final : public DispatchedBehaviour {
public:
    // --- The run

    // Back to one soldier at the origin.
    void SetUPController();
    // A pointer that is already held steers without a new press.
    void StartGame();
    void StandIdle();
    void FrameUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    // --- The soldiers

    // A negative number removes soldiers from the front. An emptied squad loses the run.
    void AdSoliders(int number);
    // Does nothing for a soldier who is not in the squad.
    void DeductRunner(Solider& solider);
    bool CheckingAnimationSwitch(PlayerAnimationState anim) const;
    Vec3 GetRunnerLocalPosition(int index) const;

    // --- The weapon

    void UpdateFireRate(int Level);
    void UpdateBuletDamage(int level, bool Effect = true);
    void WeaponChanged(float firerate, const Mesh* mesh, int level);
    void OnChangeWeapon();

    void FireRateEffect();
    void BonusEffect();
    void ScaleAnimation();

    // What steering moves, and the point ahead of it that every bullet flies to.
    Ref<Node> movemntTrans;
    Ref<Node> target;
    float smoothTime = 0;
    // At 60 the squad moves as far as the pointer does, measured 10 units in front of the camera.
    float speed = 0;
    float minX = 0;
    float maxX = 0;
    // The soldiers lean when the pointer moves farther than this in a frame.
    float animThreshold = 0;
    // The threshold of the volley clock, and the seconds over which one volley is spread.
    float bulletDelay = 0.5f;
    // A slower frame is smoothed as one of this length, so that a hitch cannot fling the squad across the road.
    float maxSmoothDeltaTime = 1.0f / 30;

    int crowdLimit = 0;
    // The spiral's spacing, and its turn from one soldier to the next.
    float radius = 0;
    float angle = 0;

    Ref<Animator> animator;
    Ref<ParticleSystem> solidersAdditionParticles;
    Ref<ParticleSystem> BonusEffectParticles;
    Ref<ParticleSystem> fireRateUpgradeParticles;
    // The weapon model that jumps onto the squad at a new tier, from a local position to a world one.
    Ref<Node> movemntObj;
    Ref<MeshRenderer> modelMesh;
    Vec3 jumpStartPos = kZero;
    Vec3 jumpEndPos = kZero;

    // In formation order: the first is the centre.
    std::vector<Ref<Solider>> soliders;
    WeaponFireStats weaponStats;
    float fireRate = 0;
    int weaponLevel = 0;
    bool gameStarted = false;

private:
    void ReadPointer();
    void AnchorDrag();
    void Steer();
    void Lean(float sidewaysMovement);
    void AimSteering();
    void AdvanceVolleyClock();
    void Animate(PlayerAnimationState anim);

    int Size() const { return int(soliders.size()); }
    void CrossGate(Gate& gate);
    void Lose(int count);
    void Gain(int count);
    void PopAtCrowdLimit(int number);
    Solider& Enlist();
    void Discharge(int count, bool withSmoke);
    void Regroup(int firstToGlide);

    void TossWeaponToSquad();
    void StopEffects();
    void ScaleAdditionParticles(float scale);

    // The drag, in world space.
    bool Pressed = false;
    Vec3 startingPos = kZero;
    Vec3 inputPos = kZero;
    Vec3 lastInputPos = kZero;
    Vec3 deltaPos = kZero;
    float controllerStartX = 0;
    Vec3 targePos = kZero;
    Vec3 velocity = kZero;

    // The volley clock.
    float delay = 0;
    bool showEffect = false;
};
