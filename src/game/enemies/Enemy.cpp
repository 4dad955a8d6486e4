/*
 * Supplies the parts from which soldiers and monsters build their lives: skin, health, hit flash
 * and death. WearSkin comes first, since it picks the animator that KnockBack and LeaveTrack work
 * on, and ResetHealth must precede LoseHealth. Flash and death share one material and differ in
 * their starting glow; the tweens then change the material instance that the renderer was given.
 */
#include "game/enemies/Enemy.h"

#include "game/economy/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/render/WorldBar.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kFlashGlow = 5;
constexpr float kDeathGlow = 0.08f;

// The knock-back, in the model's own space.
constexpr float kThrowBack = -3;
constexpr float kMaxThrowAside = 1.25f;
constexpr float kThrowSeconds = 0.8f;
constexpr float kThrowHeight = 2;
constexpr float kRiseSeconds = 0.35f;
constexpr float kFallSeconds = 0.2f;

constexpr float kCorpseFade = 0.2f;
constexpr float kFadeBegins = 0.5f;
constexpr float kFadeSeconds = 0.5f;

MaterialInstance WearHitLook(Renderer& renderer, float glow) {
    const MaterialInstance material = renderer.SetMaterial(GameManager::Instance->Hit_Effect);
    material->SetFloat("_EmissionIntensity", glow);
    material->SetColor("_BaseColor", kWhite);
    material->SetFloat("_Fade", 1);
    return material;
}

}  // namespace

const AiSkinData& Enemy::WearSkin(const std::vector<AiSkinData>& skins, int index) {
    for (const AiSkinData& each : skins) {
        each.skin->SetActive(false);
        each.skin->SetLocalPosition(kZero);  // A knock-back may have moved it.
    }
    // An index without a skin throws here, after all skins have been hidden.
    const AiSkinData& worn = skins.at(index);
    worn.skin->SetActive(true);
    animator = worn.animator;
    return worn;
}

void Enemy::ResetHealth(float fullHealth) {
    damageBear = fullHealth;
    healthBar->SetActive(false);
    fillImage->SetAnchoredPosition({0, 0});
}

bool Enemy::LoseHealth(float damage, float fullHealth) {
    damageBear -= damage;
    // With 9 full health, a hit of 3 leaves 6, and the fill moves a third of the way to endPos.
    fillImage->SetAnchoredPosition({endPos * InverseLerp(fullHealth, 0, damageBear), 0});
    // Exactly 0 counts as dead.
    alive = damageBear > 0;
    healthBar->SetActive(alive);
    return alive;
}

void Enemy::WearNormalLook(Renderer& renderer) {
    // Without a GameManager the renderer keeps what it wears.
    if (GameManager::Instance) renderer.SetMaterial(GameManager::Instance->Og_Mat);
}

MaterialInstance Enemy::WearDeathLook(Renderer& renderer) { return WearHitLook(renderer, kDeathGlow); }

// The hit material stays on when the glow reaches 0, so the caller has to restore the normal look
// on completion.
Tween Enemy::Flash(Renderer& renderer) {
    return Tweens::MaterialFloat(WearHitLook(renderer, kFlashGlow), "_EmissionIntensity", 0, kFlashSeconds);
}

Tween Enemy::KnockBack(float pace) {
    using enum Tweens::Axis;
    Node& model = animator->GetNode();
    // Right of the centre line the offset is negative: a random 0.5 becomes -0.5.
    const float aside = Random::Range(0, kMaxThrowAside) * (GetNode().Position().x > 0 ? -1.0f : 1.0f);
    // At pace 1 the model rises until 0.35 seconds and is down again at 0.55, while it slides on
    // until 0.8. A pace of 0.5 halves all of these.
    return Tweens::Sequence(*this)
        .Insert(0, Tweens::MoveLocal(model, Z, kThrowBack, kThrowSeconds * pace).SetEase(Ease::OutSine))
        .Insert(0, Tweens::MoveLocal(model, X, aside, kThrowSeconds * pace).SetEase(Ease::OutSine))
        .Insert(0, Tweens::MoveLocal(model, Y, kThrowHeight, kRiseSeconds * pace).SetEase(Ease::OutQuad))
        .Insert(kRiseSeconds * pace, Tweens::MoveLocal(model, Y, 0, kFallSeconds * pace).SetEase(Ease::InQuad));
}

void Enemy::FadeCorpse(const Tween& knockBack, const MaterialInstance& material, float pace) {
    // The fade stops at 0.2, so the corpse stays faintly visible until its owner removes it.
    knockBack.Insert(kFadeBegins * pace, Tweens::MaterialFloat(material, "_Fade", kCorpseFade, kFadeSeconds * pace));
}

void Enemy::LeaveTrack() {
    // With the collider off, the corpse stops no more bullets; the next SetUP has to switch it on
    // again.
    capCollider->SetEnabled(false);
    GetNode().SetParent(nullptr);
    animator->SetTrigger("Die");
}
