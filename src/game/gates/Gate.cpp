/*
 * Runs one panel's count, colors, hit flash and fade. What concerns the group goes through the
 * handler: it receives the hits, fades the poles and gates on a crossing, and is told when the
 * effect is over. `color` remembers the resting color, which Rest puts back after each flash.
 * Fading marks a crossed panel and blocks both new flashes and a second crossing.
 */
#include "game/gates/Gate.h"

#include "game/gates/GateFade.h"
#include "game/gates/GateSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/Tweens.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr Color kFlashColor{0.625f, 0.625f, 0.625f, 1};
constexpr float kFlashSeconds = 0.08f;
constexpr float kPaneFadeSeconds = 0.3f;
constexpr float kSecondsToPool = 1;

}  // namespace

void Gate::SetUpData(const GateData& data) {
    hits = float(data.hits);
    isPositive = data.isPositive;
    triggerOnce = false;
    Fading = false;
    // If the panel is reused within a second of a crossing, the old call would report the new life
    // as finished.
    CancelCall("EffectCompleted");

    // An old fade left running would go on changing the alpha that Rest sets below.
    Tweens::KillAll(*gradient);
    color = handler->GetColor(isPositive);
    Rest();
    gradient->GetNode().SetLocalScale(kOne);
    ResetLabel();
}

void Gate::ResetLabel() {
    ChangeCount();
    Tweens::KillAll(*CountText);
    // Panel and label share a parent, so the panel's local position is right for the label too.
    textTransform->SetLocalPosition(GetNode().LocalPosition());
    textTransform->SetLocalScale(kOne);
    CountText->materialAlpha = 1;
    CountText->color = kWhite;
}

void Gate::Rest() {
    gradient->SetMaterial(Og_Mat);
    gradient->color = color;
}

// --- Hits

void Gate::OnHit(float damage) { handler->OnGateBulletHit(damage, *this); }

// A negative count brings its own minus: 5 reads "+5" and -5 reads "-5".
void Gate::ChangeCount() { CountText->SetText((isPositive ? "+" : "") + NumberText::Fixed(hits, 0)); }

// The label is not redrawn until ChangeCount is called; the same goes for DecreaseCount.
void Gate::IncreaseCount() { hits += isPositive ? 1.0f : -1.0f; }

void Gate::DecreaseCount() {
    if (isPositive) {
        hits = hits > 1 ? hits - 1 : 1;
    } else {
        // From -2.6 it goes to -1.6 and then -1, so a panel never changes its sign.
        hits = std::min(hits + 1, -1.0f);
    }
}

// Sets the resting color too, or the end of a flash would bring back the old one.
void Gate::ChangeColor(Color newColor) { gradient->color = color = newColor; }

void Gate::PlayHitEffect() {
    // During a fade, a flash would swap out the fading material and then restore the resting look.
    if (hitFlashTween.IsActive() || Fading) return;

    gradient->color = kFlashColor;
    const MaterialInstance material = gradient->SetMaterial(HitMaterial);
    material->SetFloat("_EmissionIntensity", 1);
    material->SetFloat("_Fade", 1);
    hitFlashTween =
        Tweens::MaterialFloat(material, "_EmissionIntensity", 0, kFlashSeconds).OnComplete([this] { Rest(); });

    animator->SetTrigger("Scale");
    SoundManager::Instance->PlayHaptics(HapticsType::HapticsShort);
}

// --- Crossing

void Gate::GateUtilized() {
    if (!Fading) FadeGate();
}

void Gate::FadeGate() {
    handler->FadePoles();
    handler->FadeAllGates(*this);
    // Leaves time for the pane, which is gone after 0.3 seconds.
    CallLater("EffectCompleted", kSecondsToPool, &Gate::EffectCompleted);
    FadeOut();
}

void Gate::FadeOut() {
    Fading = true;
    // A flash that ended during the fade would call Rest and make the pane solid again. Both kills
    // must come before the new tweens are started.
    hitFlashTween.Kill();
    Tweens::KillAll(*gradient);

    GateFade::Start(*gradient, HitMaterial);
    gradient->color = kWhite;
    Tweens::Fade(*gradient, 0, kPaneFadeSeconds);
    Tweens::Fade(*CountText, 0, GateFade::kSeconds);
}

void Gate::EffectCompleted() { handler->GateInteracted(); }

void Gate::DisableGate() {
    textTransform->SetActive(false);
    gradient->SetActive(false);
    hits = 0;
}
