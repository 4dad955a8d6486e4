#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Control.h"
#include "platform/ui/Graphic.h"

// The tints of a button's target graphic.
struct ColorBlock {
    Color normalColor = kWhite;
    Color highlightedColor = kWhite;
    Color pressedColor{0.85f, 0.85f, 0.85f, 1};
    Color selectedColor = kWhite;
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    float colorMultiplier = 1;
    float fadeDuration = 0.08f;
};

class Button final : public Control {
public:
    void OnEnable() override;
    void Update() override;
    void OnPointerDown(Vec2 screenPosition) override;
    void OnPointerUp(bool clicked) override;

    Event<> onPress;
    // Follows every press, wherever the pointer is by then and even if the button has been hidden since.
    Event<> onRelease;
    // After onRelease, when the pointer is still on the button and has not scrolled anything.
    Event<> onClick;

    Ref<Graphic> targetGraphic;
    ColorBlock colors;

private:
    Color WantedTint() const;
};
