/*
 * Tints the target graphic by the button's state and passes presses on as events. WantedTint picks
 * the colour for the moment; OnEnable applies it at once, while Update moves the graphic's tint
 * towards it. The tint itself is the only record of how far a fade has come.
 */
#include "platform/ui/Button.h"

#include "platform/core/Time.h"
#include "platform/ui/UiPointer.h"

namespace {
// How many time constants a fade lasts: by then it is as good as over.
constexpr float kFadeSharpness = 3;
constexpr float kUnnoticeable = 1.0f / 512;

bool LookAlike(Color x, Color y) {
    const Color gap = x - y;
    return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) < kUnnoticeable;
}
}  // namespace

void Button::OnEnable() {
    if (targetGraphic) targetGraphic->tint = WantedTint();
}

void Button::Update() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    const Color wanted = WantedTint();
    // The exponential only comes nearer to the wanted colour, so a small gap is closed outright. A
    // duration of 0 must end here too, as it is a divisor below.
    if (colors.fadeDuration <= 0 || LookAlike(graphic->tint, wanted)) {
        graphic->tint = wanted;
    } else {
        // The exponential is the share of the gap that is kept: a fade of 0.08 and a frame of
        // 0.016 seconds keep exp(-0.6), about 55%.
        graphic->tint =
            Lerp(wanted, graphic->tint, std::exp(-kFadeSharpness * Time::RealDelta() / colors.fadeDuration));
    }
}

void Button::OnPointerDown(Vec2) { onPress.Raise(); }

void Button::OnPointerUp(bool clicked) {
    onRelease.Raise();
    if (clicked) onClick.Raise();
}

Color Button::WantedTint() const {
    const UiPointer& pointer = UiPointer::Current();
    // The first match wins, so a disabled button ignores the pointer and a held one does not look
    // hovered.
    const Color color = !interactable             ? colors.disabledColor
                        : pointer.Holds(*this)    ? colors.pressedColor
                        : pointer.Hovers(*this)   ? colors.highlightedColor
                        : pointer.Selected(*this) ? colors.selectedColor
                                                  : colors.normalColor;
    return color * colors.colorMultiplier;
}
