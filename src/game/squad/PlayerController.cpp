/*
 * Turns pointer drags into sideways movement, times the squad's volleys and changes its size at
 * gates and contacts. SetUPController readies a run, and until StartGame sets gameStarted a frame
 * does nothing. After that each frame reads the pointer, advances the volley clock and steers
 * while the pointer is held. The order of the soldiers vector ties the parts together: it decides
 * who stands where on the spiral and who fires when, so gains and losses end by handing out the
 * slots anew.
 */
#include "game/squad/PlayerController.h"

#include <utility>

#include "game/camera/CameraController.h"
#include "game/data/Data_Manager.h"
#include "game/economy/GameManager.h"
#include "game/gates/Gate.h"
#include "game/level/EventTrigger.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/Solider.h"
#include "platform/animation/Animator.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr float kPointerDepth = 10;
constexpr float kSpeedToGain = 0.016666668f;
constexpr float kDegreesToRadians = 0.017453292f;

// The rate of the volley clock at fire-rate level 1, and what the remaining levels add in all.
constexpr float kSlowestFireRate = 0.17f;
constexpr float kFireRateGain = 1.13f;

// The most soldiers that pop out from the centre when a gain meets the crowd limit.
constexpr int kMaxPop = 15;
// The scale of the addition particles, for the smallest squad and for a full one.
constexpr float kSmallBurst = 1.3f;
constexpr float kLargeBurst = 1.7f;

constexpr float kWeaponJumpPower = 0.8f;
constexpr float kWeaponJumpSeconds = 0.5f;

Vec3 PointerInWorld() { return Camera::Main->ScreenToWorld(Input::PointerPosition(), kPointerDepth); }

}  // namespace

// --- The run

void PlayerController::SetUPController() {
    GetNode().SetPosition(kZero);
    SetActive(true);
    soliders.reserve(crowdLimit);
    Discharge(Size(), false);

    Solider& first = Enlist();
    first.SetFireDelay(0);
    first.OnStart();

    gameStarted = false;
    delay = bulletDelay;  // The first volley leaves in the run's first frame.
    velocity = kZero;
    StopEffects();
    ScaleAdditionParticles(kSmallBurst);
}

void PlayerController::StartGame() {
    CameraController::Instance->StartGame();
    gameStarted = true;
    AnchorDrag();
    movemntObj->SetActive(false);
    for (const Ref<Solider>& solider : soliders) solider->OnStart();
}

void PlayerController::StandIdle() { Animate(PlayerAnimationState::idle); }

void PlayerController::FrameUpdate() {
    if (!gameStarted) return;
    ReadPointer();
    AdvanceVolleyClock();
    if (Input::PointerHeld() && Pressed) Steer();
}

void PlayerController::AdvanceVolleyClock() {
    // With bulletDelay 0.5, a fireRate of 0.17 gives a volley about every 2.9 seconds and one of
    // 1.3 about every 0.38.
    delay += fireRate * Time::Delta();
    if (delay < bulletDelay) return;

    SoundManager::Instance->PlayBattleSounds(battleSound::GunFire, HapticsType::HapticsShort);
    delay = 0;
    // This only arms the shots: each soldier lets its own go in a fixed step, once its fire delay
    // has run down.
    for (const Ref<Solider>& solider : soliders) solider->FireBullet(weaponStats.defDamage, weaponLevel);
}

// --- Steering

void PlayerController::ReadPointer() {
    if (Input::PointerPressed()) {
        AnchorDrag();
        Animate(PlayerAnimationState::run);
    } else if (Input::PointerReleased()) {
        // Steering ends with the release, so the squad stays where it is instead of easing on to
        // targePos.
        Pressed = false;
        Animate(PlayerAnimationState::run);
        deltaPos = kZero;
    }
}

void PlayerController::AnchorDrag() {
    lastInputPos = inputPos = startingPos = PointerInWorld();
    controllerStartX = movemntTrans->Position().x;
    deltaPos = kZero;
    Pressed = true;
}

void PlayerController::Steer() {
    inputPos = PointerInWorld();
    Lean(inputPos.x - std::exchange(lastInputPos, inputPos).x);
    AimSteering();

    const float dt = std::min(Time::Delta(), maxSmoothDeltaTime);
    movemntTrans->SetPosition(SmoothDamp(movemntTrans->Position(), targePos, velocity, smoothTime, dt));
    CameraController::Instance->UpdateCamera(movemntTrans->Position().x, minX, maxX, dt);
}

void PlayerController::AimSteering() {
    deltaPos = inputPos - startingPos;
    // y and z stay those of the present position, so the smoothing pulls along x alone.
    targePos = movemntTrans->Position();
    targePos.x = controllerStartX + speed * deltaPos.x * kSpeedToGain;
    if (targePos.x > minX && targePos.x < maxX) return;

    // The drag starts over at a bound, so that the squad leaves it as soon as the finger turns back.
    controllerStartX = targePos.x = targePos.x <= minX ? minX : maxX;
    // With maxX 3, speed 60 and a drag that asks for 5, the anchor becomes 3 and the drag's length
    // 0. Moving back by 0.1 then asks for 2.9 at once, not for 4.9.
    startingPos.x = inputPos.x;
}

void PlayerController::Lean(float sidewaysMovement) {
    using enum PlayerAnimationState;
    const auto anim = sidewaysMovement > animThreshold ? right : sidewaysMovement < -animThreshold ? left : run;
    if (CheckingAnimationSwitch(anim)) Animate(anim);
}

bool PlayerController::CheckingAnimationSwitch(PlayerAnimationState anim) const {
    // The front soldier answers for all, since states are set for the whole squad together. An
    // empty squad is never ready, and front() is not reached.
    return !soliders.empty() && soliders.front()->IsReadyForAnimSwithc(anim);
}

void PlayerController::Animate(PlayerAnimationState anim) {
    for (const Ref<Solider>& solider : soliders) solider->ChangeAnimationState(anim);
}

// --- Gains and losses

void PlayerController::OnTriggerEnter(Collider& other) {
    if (auto* gate = other.GetNode().Get<Gate>()) {
        CrossGate(*gate);
    } else if (auto* marker = other.GetNode().Get<EventTrigger>()) {
        marker->TriggerEvent();
    }
}

void PlayerController::CrossGate(Gate& gate) {
    // A second contact with the same gate finds the mark set by the first and changes nothing.
    if (std::exchange(gate.triggerOnce, true)) return;

    const int number = SaturatedInt(gate.hits);
    AdSoliders(number);
    const playerSound sound = number < 0 ? playerSound::SoliderRemoved : playerSound::solidersAdded;
    SoundManager::Instance->PlayPlayerSounds(sound, HapticsType::HapticsMedium);
    gate.GateUtilized();
}

void PlayerController::AdSoliders(int number) {
    if (number < 0) {
        // The loss is capped at the squad's size before the sign is turned, so that even the
        // lowest int cannot overflow. With 5 soldiers, -8 becomes max(-8, -5) = -5, and 5 are
        // lost.
        Lose(-std::max(number, -Size()));
    } else if (Size() >= crowdLimit) {
        PopAtCrowdLimit(number);
    } else {
        Gain(std::min(number, crowdLimit - Size()));
    }
}

void PlayerController::Lose(int count) {
    Discharge(count, true);
    if (soliders.empty()) LevelManager::Instance->PlayerDied();
    SoundManager::Instance->PlayHaptics(HapticsType::HapticsShort);
    Regroup(0);
}

void PlayerController::Gain(int count) {
    // Switching them off and on restarts their animation, in step with the newcomers'.
    for (const Ref<Solider>& solider : soliders) {
        solider->SetActive(false);
        solider->SetActive(true);
    }
    for (int i = 0; i < count; ++i) Enlist();

    if (gameStarted) {
        // The newcomers already count here: 25 soldiers under a limit of 50 give a scale of 1.5.
        ScaleAdditionParticles(Lerp(kSmallBurst, kLargeBurst, InverseLerp(0, float(crowdLimit), float(Size()))));
        solidersAdditionParticles->Play();
    }
    // Size() - count is the index of the first newcomer, so the old soldiers are put in place and
    // the new ones glide out from the centre. When 3 join 4, slots 0 to 3 are set at once and 4 to
    // 6 are glided to.
    Regroup(Size() - count);
}

// Nobody joins, but it looks as if they did.
void PlayerController::PopAtCrowdLimit(int number) {
    const int popped = std::min(std::clamp(number, 1, kMaxPop), Size());
    for (int i = Size() - popped; i < Size(); ++i) {
        // The glide starts from wherever the soldier stands when it is ordered, so the centre
        // comes first.
        soliders[i]->GetNode().SetLocalPosition(kZero);
        soliders[i]->ChangeLocalPostion(GetRunnerLocalPosition(i));
    }
    solidersAdditionParticles->Play();
}

// The others keep their fire delays, so the volley has a gap until the next regrouping.
void PlayerController::DeductRunner(Solider& solider) {
    // The erase is also the membership test: a soldier who has already left, say at an earlier
    // contact, is not pooled twice.
    if (std::erase(soliders, Ref<Solider>(solider)) == 0) return;

    PoolingManager::instance->AssignSoliderBacktoPool(solider, true);
    if (soliders.empty()) LevelManager::Instance->PlayerDied();
    for (int i = 0; i < Size(); ++i) {
        soliders[i]->OnStart();
        soliders[i]->ChangeLocalPostion(GetRunnerLocalPosition(i));
        SoundManager::Instance->PlayHaptics(HapticsType::HapticsShort);
    }
}

// At the centre, and last in the formation.
Solider& PlayerController::Enlist() {
    Solider& solider = PoolingManager::instance->GetPLayerSolider();
    soliders.emplace_back(solider);
    // WeaponChanged reaches only the soldiers in the squad, so one from the pool may still carry
    // an older weapon.
    solider.ChangeMesh(Data_Manager::instance->GetWeaponMesh(weaponLevel));
    solider.GetNode().PlaceOn(GetNode());
    solider.GetNode().SetLocalScale(kOne);
    solider.target = target;
    solider.Disarm();  // It may bring a shot from its last life, or from the soldier it was cloned from.
    return solider;
}

// From the front.
void PlayerController::Discharge(int count, bool withSmoke) {
    // The count must not exceed Size(); the callers pass either the whole squad or a capped loss.
    for (int i = 0; i < count; ++i) PoolingManager::instance->AssignSoliderBacktoPool(*soliders[i], withSmoke);
    soliders.erase(soliders.begin(), soliders.begin() + count);
}

// Spreads the volley evenly again and gives everyone a slot: those before `firstToGlide` are put there at once.
void PlayerController::Regroup(int firstToGlide) {
    for (int i = 0; i < Size(); ++i) {
        Solider& solider = *soliders[i];
        // OnStart cancels any glide, so it has to come before the new one is set.
        solider.OnStart();
        // With bulletDelay 0.5 and 5 soldiers the delays are 0, 0.1, 0.2, 0.3 and 0.4. An empty
        // squad never gets to this division.
        solider.SetFireDelay(bulletDelay / float(Size()) * float(i));
        if (i < firstToGlide) {
            solider.GetNode().SetLocalPosition(GetRunnerLocalPosition(i));
        } else {
            solider.ChangeLocalPostion(GetRunnerLocalPosition(i));
        }
    }
}

Vec3 PlayerController::GetRunnerLocalPosition(int index) const {
    const float turn = angle * (float(index) * kDegreesToRadians);
    // The root keeps the crowd evenly dense, as the area then grows in step with the index. At
    // radius 0.4, soldier 0 stands at the centre, 4 at 0.8 and 9 at 1.2.
    const float distance = radius * std::sqrt(float(index));
    return {distance * std::cos(turn), 0, distance * std::sin(turn)};
}

// --- The weapon

void PlayerController::UpdateFireRate(int Level) {
    // If the top level were 11, level 6 would lie halfway and give 0.17 + 1.13 * 0.5 = 0.735.
    fireRate = kSlowestFireRate + kFireRateGain * InverseLerp(1, GameManager::MaxUpgradeFireLvl, float(Level));
}

void PlayerController::UpdateBuletDamage(int level, bool Effect) {
    // Kept for OnChangeWeapon, which outside a run tosses the weapon only if this is set.
    showEffect = Effect;
    weaponStats.defDamage = Data_Manager::instance->GetWeaponDamage(level);
}

void PlayerController::WeaponChanged(float firerate, const Mesh* mesh, int level) {
    weaponLevel = level;
    weaponStats.DefFireRate = firerate;
    UpdateFireRate(GameManager::fireRateLevel());
    modelMesh->mesh = mesh;
    for (const Ref<Solider>& solider : soliders) solider->ChangeMesh(mesh);
}

void PlayerController::OnChangeWeapon() {
    if (gameStarted) {
        solidersAdditionParticles->Play();
    } else if (showEffect && !soliders.empty()) {
        TossWeaponToSquad();
    }
}

void PlayerController::TossWeaponToSquad() {
    movemntObj->SetLocalPosition(jumpStartPos);
    movemntObj->SetActive(true);
    Tweens::Jump(*movemntObj, jumpEndPos, kWeaponJumpPower, 1, kWeaponJumpSeconds).OnComplete([this] {
        solidersAdditionParticles->Play();
        ScaleAnimation();
        movemntObj->SetActive(false);
    });
    SoundManager::Instance->PlayUISounds(uiSound::NewWeapon, HapticsType::HapticsShort);
}

// --- Effects

void PlayerController::FireRateEffect() {
    fireRateUpgradeParticles->Play();
    if (!gameStarted) ScaleAnimation();
}

void PlayerController::BonusEffect() {
    BonusEffectParticles->Play();
    ScaleAnimation();
}

void PlayerController::ScaleAnimation() { animator->SetTrigger("Scale"); }

void PlayerController::StopEffects() {
    for (const auto& particles : {solidersAdditionParticles, BonusEffectParticles, fireRateUpgradeParticles}) {
        particles->Stop();
    }
    // A jump still under way must not finish after the reset and set off its burst and scale
    // animation.
    Tweens::KillAll(*movemntObj);
    movemntObj->SetActive(false);
}

void PlayerController::ScaleAdditionParticles(float scale) {
    solidersAdditionParticles->GetNode().SetLocalScale(Vec3(scale));
}
