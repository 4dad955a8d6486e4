#pragma once

#include "host/desktop/FrameCost.h"
#include "host/desktop/gl/GlProgram.h"

// The shader "UI/Transition": chevrons that drive up the screen, with the game's blue behind them.
class TransitionPass {
public:
    explicit TransitionPass(FrameCost& frameCost);

    // 0 draws nothing, 1 covers the whole screen.
    void Draw(float progress, Vec2 screenSize);

private:
    FrameCost& cost;
    GlProgram program;
};
