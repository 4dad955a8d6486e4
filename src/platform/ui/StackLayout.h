#pragma once

#include "platform/core/Component.h"

class UiRect;

// Lines up the rectangles of the active children from the top down, or from left to right, centred the other way.
// This node's rectangle is made as long as the stack.
class StackLayout final : public Component {
public:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
    // Done when the stack is enabled and at the end of every frame; call it to have the answer sooner.
    void Arrange() const;

    bool horizontal = false;
    float spacing = 0;
    float padding = 0;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    void Fit(UiRect& own) const;
};
