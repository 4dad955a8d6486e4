/*
 * Runs one enemy soldier from pool to pool. SetUP dresses and resets it but leaves it idle;
 * StartMoving sets `alive`, and from then on each fixed step measures the way to the squad and
 * decides whether to steer. A life ends either in OnDie, which plays the death and schedules the
 * return to the pool, or by walking far enough past the squad, which returns it at once. SetUP has
 * to run before the first step, because it supplies the target, the mesh and the animator.
 */
#include "game/enemies/AiSolider.h"

#include <limits>

#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/CoinEffect.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/hud/UiManager.h"
#include "presentation/sound/SoundManager.h"

namespace {

// Each skin has this much more than the one before. On the first layout, any hit kills.
constexpr float kHealthPerSkin = 3;
constexpr float kFirstLayoutHealth = 1;

constexpr float kMinFollowDelay = 1;
constexpr float kMaxFollowDelay = 3;
// At this distance from the squad it slides and walks fastest.
constexpr float kClosest = 1;
constexpr float kFastestWalk = 1.5f;

constexpr double kKillReward = 10;
// Matches the death at pace 1, whose fade starts at 0.5 seconds and lasts 0.5, so the corpse is
// released just as it ends.
constexpr float kCorpseSeconds = 1;

}  // namespace

void AiSolider::SetUP(Node& squad, int index, float delay) {
    alive = false;
    target = squad;
    CurrentMesh = WearSkin(skinData, index).Mesh.at(0);
    WearNormalLook(*CurrentMesh);
    // Skin 2, for example, has 3 * 3 = 9 health.
    health = Prefs_Manager::game_Level == 0 ? kFirstLayoutHealth : kHealthPerSkin * float(index + 1);

    distance = 0;
    // A `delay` of 0.5 gives 2, so with a followAfterDistance of 10 it steers only when nearer
    // than 8.
    followDelay = Lerp(kMinFollowDelay, kMaxFollowDelay, delay);
    ForgetHeading();

    SetActive(true);
    capCollider->SetEnabled(true);
    // A return scheduled by the last death would otherwise pull the soldier out of its new life.
    CancelCall("AssignToPool");
    KillTweens();
    cachedDeadMat = {};
    ResetHealth(health);
    animator->SetTrigger("Idle");
}

void AiSolider::KillTweens() {
    hitFlashTween.Kill();
    dieSequence.Kill();
}

// --- Walking

void AiSolider::StartMoving(float offset) {
    alive = true;
    animator->ResetTrigger("Idle");
    animator->Play("Walk", offset);
    animator->speed = 1;
}

void AiSolider::FixedStepUpdate() {
    const Vec3 toSquad = target->Position() - GetNode().Position();
    distance = glm::length(toSquad);

    // Out of range or not alive, it goes straight on with the track. In range it chases while the
    // squad is on its negative z side; once level or past, it only turns to face straight down the
    // track.
    if (!alive || distance >= followAfterDistance - followDelay) {
        ForgetHeading();
    } else if (toSquad.z < 0) {
        Chase(toSquad);
    } else {
        TurnToward(-kForward);
    }

    // The sign of z tells that the squad has been passed. Clearing `alive` first makes later hits
    // count for nothing, and no coin is shown.
    if (toSquad.z > 0 && distance >= kGoneBehindSquad) {
        alive = false;
        AssignToPool();
    }
}

void AiSolider::Chase(Vec3 toSquad) {
    const Vec3 heading{toSquad.x, 0, toSquad.z};
    // Height is left out so that it stays upright. With the squad exactly at its x and z there is
    // no direction to look in, so the turn is skipped.
    if (glm::dot(heading, heading) > std::numeric_limits<float>::denorm_min()) TurnToward(heading);

    // The slide ramps up from the delayed distance, the walk animation from the full one. With
    // followAfterDistance 10 and followDelay 1, a distance of 5 puts the slide halfway between its
    // strengths, and the walk 5/9 of the way, at about 1.28.
    followSpeed = Lerp(lowStrength, highStrength, InverseLerp(followAfterDistance - followDelay, kClosest, distance));
    animator->speed = Lerp(1.0f, kFastestWalk, InverseLerp(followAfterDistance, kClosest, distance));

    pos = GetNode().Position();
    // Only x is changed here, and MoveTowards stops at the squad's x, so it cannot swing past the
    // line.
    pos.x = MoveTowards(pos.x, target->Position().x, followSpeed * Time::kFixedStep);
    GetNode().StepTo(pos);
}

void AiSolider::TurnToward(Vec3 direction) {
    const Quat rotation = GetNode().Rotation();
    targetRotation = LookRotation(direction, rotation * kUp);
    GetNode().SetRotation(RotateTowards(rotation, targetRotation, rotateSpeed * Time::kFixedStep));
}

void AiSolider::ForgetHeading() {
    pos = kZero;
    targetRotation = kNoRotation;
}

// --- Hits and death

void AiSolider::OnHit(float damage) {
    // LoseHealth clears `alive` on the deadly hit, so a second bullet in the same step cannot pay
    // another coin. An idle soldier takes no hits either.
    if (!alive) return;
    if (LoseHealth(damage, health)) {
        animator->SetTrigger("Hit");
        FlashWhite();
    } else {
        ShowKillCoin();
        OnDie(kCorpseSeconds);
    }
}

void AiSolider::FlashWhite() {
    // Hits during a flash still cost health but do not restart it.
    if (hitFlashTween.IsActive()) return;
    MeshRenderer& mesh = *CurrentMesh;
    hitFlashTween = Flash(mesh).OnComplete([&mesh] { WearNormalLook(mesh); });
    cachedDeadMat = mesh.OwnMaterial();
}

void AiSolider::ShowKillCoin() {
    CoinEffect* coin = PoolingManager::instance->GetKillCoin();
    if (!coin) return;
    coin->GetNode().SetPosition(GetNode().Position());
    coin->EnableCoin(GameManager::GetRevenueEarnings(GameManager::revenueLevel()) * kKillReward);
}

void AiSolider::OnDie(float Delay) {
    // Must come before the death look: a flash that completed later would put the normal look back
    // on the corpse.
    KillTweens();
    cachedDeadMat = WearDeathLook(*CurrentMesh);
    dieSequence = KnockBack(1);
    FadeCorpse(dieSequence, cachedDeadMat, 1);
    LeaveTrack();

    CallLater("AssignToPool", Delay, &AiSolider::AssignToPool);
    UiManager::Instance->AiKill(HurdleType::AiSolider);
    SoundManager::Instance->PlayBattleSounds(battleSound::aiDied, HapticsType::HapticsShort);
}

void AiSolider::AssignToPool() { PoolingManager::instance->AssignAiSoliderBacktoPool(*this); }
