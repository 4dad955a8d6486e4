#pragma once

#include "platform/core/Color.h"

struct TextStyle {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle };
    enum class Fit { Overflow, Shrink, Wrap };

    // From one baseline to the next, in ems.
    static constexpr float kLineHeight = 1.2f;

    // The em, in the units of the box.
    float size = 48;
    Align align = Align::Centre;
    // Middle centres the capitals.
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    // What a line too wide for the box does.
    Fit fit = Fit::Shrink;
    // As a share of the em, up to GlyphAtlas::kReach.
    float outline = 0;
    Color outlineColor = kBlack;
    // Whether <color=#RRGGBB> and </color> are obeyed.
    bool markup = true;
    // On a canvas, the outline is drawn once more this far below, as a share of the em.
    float drop = 0;
};
