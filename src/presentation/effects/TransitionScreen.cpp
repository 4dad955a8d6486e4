/*
 * Covers and reveals the screen by driving a progress value on the image's material. TransitionIn
 * and TransitionOut each build a half and give it to PlayTransition, which clears away the
 * previous run and starts Run. Run waits for the half, calls the callback and may switch the node
 * off. The Fade type only waits for the same time and leaves the progress alone.
 */
#include "presentation/effects/TransitionScreen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kOpen = 0;
constexpr float kCovered = 1;
}  // namespace

void TransitionScreen::Start() {
    SetupMaterial();
    SetProgress(kOpen);
    SetActive(false);
}

void TransitionScreen::TransitionIn(Callback onComplete) {
    PlayTransition(PlayHalf("In", kOpen, kCovered), std::move(onComplete), false, kOpen);
}

void TransitionScreen::TransitionOut(Callback onComplete) {
    PlayTransition(PlayHalf("Out", kCovered, kOpen), std::move(onComplete), true, kCovered);
}

void TransitionScreen::PlayTransition(Routine transition, Callback onComplete, bool disableWhenComplete,
                                      float startProgress) {
    // An earlier reveal may have left the node off, so it is switched on before the routine starts
    // on it.
    SetActive(true);
    SetupMaterial();
    // The old tween has to go before the progress is set, or it could write its own value over the
    // starting one.
    transitionTween.Kill();
    SetProgress(startProgress);
    runningCoroutine.Stop();
    runningCoroutine = StartRoutine(Run(std::move(transition), std::move(onComplete), disableWhenComplete));
}

Routine TransitionScreen::Run(Routine transition, Callback onComplete, bool disableWhenComplete) {
    SetupMaterial();
    co_await transition;
    // Cleared before the callback, which may start another transition. Clearing it afterwards
    // would lose the handle of that new run.
    runningCoroutine = {};
    if (onComplete) onComplete();
    if (disableWhenComplete) SetActive(false);
}

Routine TransitionScreen::PlayHalf(std::string_view, float from, float to) {
    if (type == Type::Fade) {
        co_await RealSeconds(HalfTransitionTime());
        co_return;
    }
    if (!mat) {
        Log::Error("Transition material is missing.");
        // The half ends at once, and Run still calls the callback, so whoever waits for the
        // transition is not left hanging.
        co_return;
    }
    transitionTween.Kill();
    SetProgress(from);
    const auto get = [this] { return SetProgressGetter(); };
    const auto set = [this](float progress) { SetProgress(progress); };
    transitionTween = Tweens::FloatValue(*this, get, set, to, HalfTransitionTime());
    transitionTween.SetEase(TransitionEase()).OnRealTime();
    co_await transitionTween.Completion();
    transitionTween = {};
}

Routine TransitionScreen::PlayTransitionOutCoroutine(float seconds) {
    SetActive(true);
    SetupMaterial();
    co_await PlayHalf("In", kOpen, kCovered);
    co_await RealSeconds(std::max(seconds, 0.0f));
    co_await PlayHalf("Out", kCovered, kOpen);
    SetActive(false);
}

void TransitionScreen::Setup() { SetupMaterial(); }

// Can be called repeatedly: once a fitting material is in place, it changes nothing. Without an
// image there is nothing to set up.
void TransitionScreen::SetupMaterial() {
    if (!image) return;
    if (type == Type::Fade) {
        // Works on a copy, so that progress written here does not reach other users of the
        // original material.
        if (!mat && image->material) image->material = mat = std::make_shared<Material>(*image->material);
        return;
    }
    if (mat && mat->shader && mat->shader->name == TRANSITION_SHADER_NAME) return;
    const Shader* shader = Shader::Find(TRANSITION_SHADER_NAME);
    if (!shader) {
        Log::Error("Transition shader '{}' was not found.", TRANSITION_SHADER_NAME);
        return;
    }
    image->material = mat = std::make_shared<Material>(Material{.shader = shader});
}

void TransitionScreen::SetProgress(float progress) {
    if (mat) mat->SetFloat(ProgressID, progress);
}

// Without a material the answer is 0, the same as open.
float TransitionScreen::SetProgressGetter() const { return mat ? mat->GetFloat(ProgressID) : 0; }

// The lower limit keeps a length of zero or less from reaching the tween or the wait.
float TransitionScreen::HalfTransitionTime() const { return std::max(halfTransitionTime, MIN_TRANSITION_TIME); }

Ease TransitionScreen::TransitionEase() const { return ease == Ease::Unset ? Ease::Linear : ease; }
