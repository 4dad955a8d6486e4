#pragma once

#include "platform/core/Component.h"

class UiRect;

// An overlay with a loading bar that fills over a fixed span of game time, fast at first and then slowly.
class TimedScreen : public Component {
public:
    // Adds to the fill and places the bar.
    void SetFillAmountAddition(float value);

    // Slides from where it stands at creation, which is empty, to position 0.
    Ref<UiRect> loadingFillRT;
    float splashTime = 7;
    float slowDownAtFill = 0.7f;

protected:
    void BeginFilling();
    // One frame's worth. Answers whether the bar is full.
    bool Fill();

    bool _fillImmediately = false;

private:
    float _startingFillXPos = 0;
    float _lastFill = 0;
};
