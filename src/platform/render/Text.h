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

struct GlyphQuad {
    Rect area;
    // `uv.min` belongs to `area.min`; v is 0 at the atlas's first row.
    Rect uv;
    Color color;
};

// Signed distances to the glyphs' edges, a byte a texel: 128 on the edge, 255 at kReach inside and 0 at kReach outside.
// Glyphs are added as texts first need them.
struct GlyphAtlas {
    static constexpr float kReach = 0.16f;  // Of the em.
    static constexpr float kTexelsPerEm = 64;

    static const GlyphAtlas& Current();

    int size = 0;
    std::vector<std::uint8_t> texels;
    // Rises whenever the texels change.
    std::uint32_t version = 0;
};

// A place between two characters.
struct CaretStop {
    // In bytes.
    std::size_t offset;
    // At the middle of its line's height.
    Vec2 position;
};

// Appends the glyphs of a UTF-8 text set in `box`, y up. Markup replaces `color`, all but its alpha.
void LayOutText(std::string_view text, const TextStyle& style, Rect box, std::vector<GlyphQuad>& glyphs,
                Color color = kWhite);
// Every place in the text that a caret can stand, in order. There is at least one.
std::vector<CaretStop> CaretStops(std::string_view text, const TextStyle& style, Rect box);
