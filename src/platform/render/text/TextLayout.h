#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/text/TextStyle.h"

struct GlyphQuad {
    Rect area;
    // `uv.min` belongs to `area.min`; v is 0 at the atlas's first row.
    Rect uv;
    Color color;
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
