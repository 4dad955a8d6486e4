#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

struct TextStyle {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle };
    enum class Fit { Overflow, Shrink, Wrap };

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
};

struct GlyphQuad {
    Rect area;
    // `uv.min` belongs to `area.min`; v is 0 at the atlas's first row.
    Rect uv;
    // From the markup; white outside it.
    Color color;
};

// Signed distances to the glyphs' edges, a byte a texel: 128 on the edge, 255 at kReach inside and 0 at kReach outside.
// Glyphs are added as texts first need them.
struct GlyphAtlas {
    static constexpr float kReach = 0.16f;  // Of the em.

    static const GlyphAtlas& Current();

    int size = 0;
    std::vector<std::uint8_t> texels;
    // Rises whenever the texels change.
    std::uint32_t version = 0;
};

// Appends the glyphs of a UTF-8 text set in `box`, y up.
void LayOutText(std::string_view text, const TextStyle& style, Rect box, std::vector<GlyphQuad>& glyphs);
