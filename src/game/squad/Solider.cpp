/*
 * Runs three independent processes in the fixed step, each behind its own flag: the armed shot,
 * the blend of the lean and the glide to a slot. FireBullet, StartTurn and ChangeLocalPostion
 * raise the flags, and each process lowers its own when it is done. A contact with an enemy or a
 * hurdle tells the other side first and then has the squad's controller remove the soldier.
 */
#include "game/squad/Solider.h"

#include "game/enemies/AiSolider.h"
#include "game/level/LevelManager.h"
#include "game/obstacles/Hurdle.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/Bullet.h"
#include "game/squad/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/sound/SoundManager.h"

namespace {

// A blend holds its end value for a tenth of its length before it counts as finished.
constexpr float kTurnFinishedAt = 1.1f;
constexpr float kGlidesPerSecond = 2;

}  // namespace

void Solider::FixedStepUpdate() {
    if (startTimer) StepShotTimer();
    if (switchTurn) StepTurn();
    if (switchPos) StepGlide();
}

void Solider::OnTriggerEnter(Collider& other) {
    if (auto* enemy = other.GetNode().Get<AiSolider>()) {
        enemy->CollidedWithPlayer();
        LevelManager::Instance->playerController->DeductRunner(*this);
    } else if (auto* hurdle = other.GetNode().Get<Hurdle>()) {
        hurdle->OnSoliderHit();
        LevelManager::Instance->playerController->DeductRunner(*this);
        SoundManager::Instance->PlayPlayerSounds(playerSound::obstacleHit, HapticsType::HapticsShort);
    }
}

// --- Animation

void Solider::OnStart() {
    // StartTurn leaves start alone; with both ends of the blend at 0, a lean is gone at the next
    // step instead of fading.
    start = 0;
    RunForceFully();
    switchPos = false;
}

void Solider::ChangeAnimationState(PlayerAnimationState anim) {
    if (anim == state) return;
    state = anim;
    switch (anim) {
        case PlayerAnimationState::idle: animator->SetBool("Run", false); break;
        case PlayerAnimationState::run: StartTurn(0); break;
        case PlayerAnimationState::left: StartTurn(-1); break;
        case PlayerAnimationState::right: StartTurn(1); break;
        case PlayerAnimationState::none: break;
    }
}

void Solider::RunForceFully() {
    // Set directly, because ChangeAnimationState would ignore a soldier who is already running and
    // not restart the blend.
    state = PlayerAnimationState::run;
    StartTurn(0);
}

bool Solider::IsReadyForAnimSwithc(PlayerAnimationState anim) const {
    return anim != state && (state == PlayerAnimationState::run || !switchTurn);
}

void Solider::StartTurn(float turn) {
    animator->SetBool("Run", true);
    end = turn;
    t = 0;
    switchTurn = true;
}

void Solider::StepTurn() {
    t += switchingSpeed * Time::kFixedStep;
    animator->SetFloat("Turn", Lerp(start, end, t));
    // At a switchingSpeed of 5 the blend reaches its end after 0.2 seconds and counts as finished
    // after about 0.22.
    if (t < kTurnFinishedAt) return;
    switchTurn = false;
    start = end;
}

// --- Gliding

void Solider::ChangeLocalPostion(Vec3 newPos) {
    targetPos = newPos;
    startPos = GetNode().LocalPosition();
    s = 0;
    switchPos = true;
}

void Solider::StepGlide() {
    s += kGlidesPerSecond * Time::kFixedStep;
    GetNode().StepLocalTo(Lerp(startPos, targetPos, s));
    if (s < 1) return;
    switchPos = false;
    s = 0;
}

// --- Shooting

void Solider::ChangeMesh(const Mesh* mesh) { weaponMesh->mesh = mesh; }

void Solider::FireBullet(float shotDamage, int level) {
    // Level and damage are kept with the shot, so a weapon change during the delay does not alter
    // it.
    weaponLevel = level;
    damage = shotDamage;
    shoot = fireDelay;
    startTimer = true;
}

void Solider::StepShotTimer() {
    // A delay of 0 drops below zero here at once, so that shot leaves in the first step after
    // arming.
    shoot -= Time::kFixedStep;
    if (shoot > 0) return;
    startTimer = false;
    Shoot();
}

void Solider::Shoot() {
    Bullet& bullet = PoolingManager::instance->GetBullet();
    bullet.GetNode().SetPosition(shootingTransform->Position());
    // The aim point is read as the shot leaves, not when it was armed.
    bullet.SetUp(target->Position(), damage, weaponLevel);
}
