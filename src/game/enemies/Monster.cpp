/*
 * Drives a monster from its approach to its corpse. Coming within reach sets monsterReached, and
 * Fight then halts the track once and starts attacks, each of which lands when the animation calls
 * Attack. MonsterHit and attacktimer together keep one attack from starting before the last has
 * landed and the pause is over. Death plays at once, but the level is released and the corpse
 * hidden by two later calls. isInLevelMonster chooses the health, the death timing and whether the
 * win also stops the game.
 */
#include "game/enemies/Monster.h"

#include <utility>

#include "game/data/Data_Manager.h"
#include "game/enemies/MonsterDamager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/squad/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/Tweens.h"
#include "presentation/hud/UiManager.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr int kAttackStyles = 3;
constexpr float kPauseBetweenFlashes = 0.1f;

constexpr Color kCorpseColor{0.45f, 0.45f, 0.45f, 1};
constexpr float kGreyingSeconds = 0.2f;
constexpr float kDimmingBegins = 0.1f;

struct DeathTiming {
    float pace;
    float secondsToRelease;
    float secondsToVanish;
};
// At pace 0.5 the corpse's fade ends at 0.5 seconds, just as the level is released; for the boss
// both fall at 1 second.
constexpr DeathTiming kInLevelDeath{.pace = 0.5f, .secondsToRelease = 0.5f, .secondsToVanish = 1};
constexpr DeathTiming kBossDeath{.pace = 1, .secondsToRelease = 1, .secondsToVanish = 2.2f};

}  // namespace

void Monster::SetUP(Node& squad, bool _isInLevelMonster, int Hits, int SkinIndex) {
    target = squad;
    damager->player = squad.Get<PlayerController>();
    damager->ResetList();
    isInLevelMonster = _isInLevelMonster;

    SetActive(true);
    capCollider->SetEnabled(true);
    alive = true;
    monsterData = Data_Manager::instance->GetMonsterData();
    // monsterData is this monster's own copy, so the override does not reach the level's record.
    if (isInLevelMonster) monsterData.MonsterHP = float(Hits);

    CurrentMesh = WearSkin(MonterData, SkinIndex).Mesh;
    for (const Ref<MeshRenderer>& mesh : CurrentMesh) WearNormalLook(*mesh);

    ResetHealth(monsterData.MonsterHP);
    ShowHealth();
    animator->SetBool("Walk", true);
    isMovementStopped = MonsterHit = monsterReached = false;
    style = 0;
}

// --- Attacking

void Monster::FixedStepUpdate() {
    // Only the way along the track counts, so a squad far to one side is met just the same.
    distance = std::abs(target->Position().z - GetNode().Position().z);
    // Stays set once reached: the fight goes on even if the distance grows again.
    if (alive && distance <= kFightDistance) monsterReached = true;
    if (IsFighting()) Fight();
}

void Monster::Fight() {
    // The exchange answers the old value, so the track is halted once in a life and not on every
    // step.
    if (!std::exchange(isMovementStopped, true)) {
        animator->SetBool("Walk", false);
        LevelManager::Instance->curLevel->FightingWithMonster(true, !isInLevelMonster);
    }
    // MonsterHit stays set until the attack lands. Without it, the trigger would be set again on
    // every step of the swing, since the timer is still at or below 0.
    if (attacktimer <= 0 && !MonsterHit) {
        animator->SetFloat("AttackStyle", float(style));
        animator->SetTrigger("Attack");
        MonsterHit = true;
    }
    attacktimer -= Time::kFixedStep;
}

// Has to be called by the attack animation: until then MonsterHit blocks the next attack. The
// damager does nothing when no soldier is in reach, but the sound, the pause and the change of
// style follow all the same.
void Monster::Attack() {
    damager->Attackplayer(monsterData.monsterKillLimit);
    SoundManager::Instance->PlayBattleSounds(battleSound::MonsterAttack, HapticsType::HapticsShort);
    MonsterHit = false;
    attacktimer = attackDelay;
    // Runs 0, 1, 2 and then 0 again.
    style = (style + 1) % kAttackStyles;
}

// Clearing `alive` also makes it immune to hits. No death is played, and the level is not told
// that the fight is over.
void Monster::IdleAnimation() { monsterReached = alive = false; }

// --- Hits

void Monster::OnHit(float damage) {
    if (!alive) return;

    const bool survives = LoseHealth(damage, monsterData.MonsterHP);
    ShowHealth();
    if (survives) {
        FlashWhite();
    } else {
        Die();
        UiManager::Instance->AiKill(HurdleType::AiMonster);
    }
}

void Monster::ShowHealth() { healthText->SetText(NumberText::Fixed(damageBear, 0)); }

void Monster::FlashWhite() {
    // Under steady fire this leaves 0.08 seconds of flash and 0.1 of normal look, instead of an
    // unbroken white.
    if (Time::Now() < hitFlashCooldown || hitFlashTween.IsActive()) return;

    hitFlashTween = Flash(*CurrentMesh.at(0)).OnComplete([this] { EndFlash(); });
    // Only the first mesh's tween is kept. All last equally long, so its completion can restore
    // every mesh.
    for (std::size_t i = 1; i < CurrentMesh.size(); ++i) Flash(*CurrentMesh[i]);
    SoundManager::Instance->PlayHaptics(HapticsType::HapticsShort);
}

void Monster::EndFlash() {
    for (const Ref<MeshRenderer>& mesh : CurrentMesh) WearNormalLook(*mesh);
    hitFlashCooldown = Time::Now() + kPauseBetweenFlashes;
}

// --- Death

void Monster::Die() {
    const DeathTiming& timing = isInLevelMonster ? kInLevelDeath : kBossDeath;
    // Keeps EndFlash from putting the normal look over the death look.
    hitFlashTween.Kill();
    PlayDeath(timing.pace);
    LeaveTrack();

    CallLater("GameWin", timing.secondsToRelease, &Monster::GameWin);
    CallLater("OffObject", timing.secondsToVanish, &Monster::OffObject);
    if (!isInLevelMonster) UiManager::Instance->DeActivePauseBtn(false);
}

void Monster::PlayDeath(float pace) {
    const Tween sequence = KnockBack(pace);
    for (const Ref<MeshRenderer>& mesh : CurrentMesh) {
        const MaterialInstance material = WearDeathLook(*mesh);
        // For the boss the glow dims from 0.1 to 0.18 seconds while the color greys from 0 to 0.2;
        // at pace 0.5 both take half as long.
        sequence.Insert(kDimmingBegins * pace,
                        Tweens::MaterialFloat(material, "_EmissionIntensity", 0, kFlashSeconds * pace));
        sequence.Insert(0, Tweens::MaterialColor(material, "_BaseColor", kCorpseColor, kGreyingSeconds * pace));
        FadeCorpse(sequence, material, pace);
    }
}

// Runs for both kinds and ends the fight that Fight announced, with the same boss flag. Only the
// boss's death also clears gameStarted.
void Monster::GameWin() {
    LevelManager::Instance->curLevel->FightingWithMonster(false, !isInLevelMonster);
    if (!isInLevelMonster) LevelManager::Instance->playerController->gameStarted = false;
}

void Monster::OffObject() { SetActive(false); }
