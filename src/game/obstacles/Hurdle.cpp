/*
 * Holds what obstacles and gate panels share: the set-up for a new life, the number on the label
 * and the reaction to a hit. HitEffect swaps or tints the material and pulses the model, and
 * hitFlashTween both ends the flash and blocks the next one while it runs. Set-up has to undo
 * whatever an interrupted effect left behind, because the object is reused.
 */
#include "game/obstacles/Hurdle.h"

#include "game/economy/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/Tweens.h"
#include "presentation/sound/SoundManager.h"

namespace {

// Of the hits that the obstacle started with.
constexpr float kSoliderHitShare = 0.05f;

constexpr float kFlashRealSeconds = 0.25f;
constexpr Color kHitTint{1, 0.7028302f, 0.7028302f, 1};
constexpr float kTintSeconds = 0.1f;

}  // namespace

void Hurdle::OnHurdleSetUP(int startingHits) {
    useOnce = false;
    hits = float(startingHits);
    // Starting with 40 hits, one contact takes 2, so 20 contacts break the obstacle whatever its
    // size.
    soliderHitDamager = hits * kSoliderHitShare;
    CountText->SetText(NumberText::Integer(startingHits));

    destroyParticles->SetActive(false);
    prop->SetActive(true);
    interactCollider->SetEnabled(true);

    // A flash that is cut short does not take its material off by itself.
    KillHitEffect();
    WearOwnMaterial();
    // A pulse that was cut short may have left the model at another scale.
    if (scallingAnimator) scallingAnimator->GetNode().SetLocalScale(kOne);
}

void Hurdle::AnimationEnable(bool enable) {
    if (animator) animator->SetEnabled(enable);
}

void Hurdle::SetMaterial(const Material& material) {
    mat = material;
    WearOwnMaterial();
}

void Hurdle::WearOwnMaterial() { renderer->SetMaterial(mat); }

void Hurdle::ShowHits() { CountText->SetText(NumberText::Integer(SaturatedInt(hits))); }

void Hurdle::HitEffect() {
    // Under rapid fire this allows one flash, pulse and haptic tick per 0.25 real seconds; the
    // hits themselves are counted by the caller.
    if (hitFlashTween.IsActive()) return;

    if (scallingAnimator) scallingAnimator->SetTrigger("Scale");
    if (DoRedEffect) {
        TintRed();
    } else {
        renderer->SetMaterial(GameManager::Instance->Hurdel_Hit);
    }
    hitFlashTween = Tweens::DelayedCall(*this, kFlashRealSeconds, [this] { WearOwnMaterial(); }).OnRealTime();
    SoundManager::Instance->PlayHaptics(HapticsType::HapticsShort);
}

// It tints `mat` itself, so the tint outlasts the flash and even the pool.
void Hurdle::TintRed() {
    const auto getTint = [this] { return mat.GetColor("_BaseColor"); };
    const auto setTint = [this](Color tint) {
        mat.SetColor("_BaseColor", tint);
        // The renderer is handed the material again after each colour step, so that it shows the
        // new tint.
        WearOwnMaterial();
    };
    redColorTween.Kill();
    redColorTween = Tweens::ColorValue(*this, getTint, setTint, kHitTint, kTintSeconds);
}

void Hurdle::KillHitEffect() {
    hitFlashTween.Kill();
    redColorTween.Kill();
}
