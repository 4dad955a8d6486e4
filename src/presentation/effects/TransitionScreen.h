#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

class Image;
class UiRect;

// Hides the level while it is rebuilt. It runs on real time, so it also plays from a panel that has stopped the game.
// Its node must be active when the scene loads.
class TransitionScreen final : public Component {
public:
    enum class Type { Fade, InvertedMask };
    using Callback = std::function<void()>;

    static constexpr std::string_view TRANSITION_SHADER_NAME = "UI/Transition";
    static constexpr float MIN_TRANSITION_TIME = 0.01f;

    void Start() override;

    // Covers the screen and leaves it covered.
    void TransitionIn(Callback onComplete);
    // Reveals the screen, then switches the node off.
    void TransitionOut(Callback onComplete);
    // Interrupts a running transition, whose callback is then never called.
    void PlayTransition(Routine transition, Callback onComplete, bool disableWhenComplete, float startProgress);
    Routine PlayHalf(std::string_view animName, float from, float to);

    void SetupMaterial();
    // 0 is open and 1 is covered.
    void SetProgress(float progress);
    float SetProgressGetter() const;

    float HalfTransitionTime() const;
    Ease TransitionEase() const;

    // Nothing in the game calls these.
    void Setup();
    // Covers, holds and reveals. It switches its own node on and off, so run it on another.
    Routine PlayTransitionOutCoroutine(float seconds);

    Type type = Type::InvertedMask;
    float halfTransitionTime = 0.45f;
    Ease ease = Ease::Linear;
    Ref<UiRect> rectTransform;
    Ref<Image> image;

private:
    static constexpr PropertyId ProgressID{"_Progress"};

    Routine Run(Routine transition, Callback onComplete, bool disableWhenComplete);

    std::shared_ptr<Material> mat;
    Tween transitionTween;
    RoutineHandle runningCoroutine;
};
