/*
 * Turns pictures and text into a flat list of quads. Both go through Add, which drops what cannot
 * be seen, places the corners and stamps the current clip on each quad. Quads keep the order in
 * which they were added.
 */
#include "platform/render/CanvasList.h"

#include "platform/render/text/TextLayout.h"

namespace {
// The edges of a sprite's three columns and three rows, from its bottom left corner to its top right.
using Cuts = std::array<Vec2, 4>;

Rect Piece(const Cuts& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

// Borders that do not fit all shrink alike, so that round corners stay round.
float BorderScale(Vec2 borders, Vec2 size) {
    float scale = 1;
    for (const int axis : {0, 1}) {
        // Borders of 30 in a width of 20 give 2/3. The smaller ratio of the two axes wins, and the
        // scale never exceeds 1.
        if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
    }
    return scale;
}
}  // namespace

void CanvasList::AddPicture(const Sprite* sprite, Rect area, const Transform& placement, Color color) {
    const Vec2 low = sprite ? Vec2(sprite->border.left, sprite->border.bottom) : Vec2(0);
    const Vec2 high = sprite ? Vec2(sprite->border.right, sprite->border.top) : Vec2(0);
    // Without borders one quad is enough. A missing sprite always leaves here, so the code below
    // may dereference it.
    if (low + high == Vec2(0)) return Add({.color = color, .sprite = sprite}, area, placement);

    const float scale = BorderScale(low + high, area.Size());
    // Sprite points count up from the bottom while v counts down from the top, hence the flip.
    const auto uvAt = [&](Vec2 point) { return Vec2(point.x / sprite->size.x, 1 - point.y / sprite->size.y); };
    const Cuts cuts{area.min, area.min + low * scale, area.max - high * scale, area.max};
    // These cuts are not scaled: a shrunken border still shows its whole part of the sprite.
    const Cuts uvCuts{uvAt({0, 0}), uvAt(low), uvAt(sprite->size - high), uvAt(sprite->size)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Add({.uv = Piece(uvCuts, column, row), .color = color, .sprite = sprite}, Piece(cuts, column, row),
                placement);
        }
    }
}

void CanvasList::AddText(std::string_view text, const TextStyle& style, Rect box, const Transform& placement,
                         Color color) {
    static std::vector<GlyphQuad> glyphs;  // Scratch, kept for its capacity.
    glyphs.clear();
    LayOutText(text, style, box, glyphs, color);

    // Text that fades takes its outline along.
    const Color outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
    const auto addOutline = [&](Vec2 shift) {
        for (const GlyphQuad& glyph : glyphs) {
            Add({.kind = CanvasQuad::Kind::Glyph, .uv = glyph.uv, .color = outlineColor, .amount = style.outline},
                {glyph.area.min + shift, glyph.area.max + shift}, placement);
        }
    };
    // The drop goes in first, then the outline, then the glyphs themselves. A drop of 0.1 at size
    // 40 shifts the copy down by 4.
    if (style.drop > 0) addOutline({0, -style.drop * style.size});
    if (style.outline > 0) addOutline({0, 0});
    for (const GlyphQuad& glyph : glyphs) {
        Add({.kind = CanvasQuad::Kind::Glyph, .uv = glyph.uv, .color = glyph.color}, glyph.area, placement);
    }
}

void CanvasList::Add(CanvasQuad quad, Rect area, const Transform& placement) {
    // Also discards the pieces of a bordered sprite that have no width or height, such as the
    // middle column when the side borders fill the area.
    if (quad.color.a <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    const auto place = [&](float x, float y) { return Vec2(placement.Apply({x, y, 0})); };
    // The corners run from bottom left to top left, top right and bottom right, before the
    // placement is applied.
    quad.corners = {place(area.min.x, area.min.y), place(area.min.x, area.max.y), place(area.max.x, area.max.y),
                    place(area.max.x, area.min.y)};
    quad.clip = clip;
    quads.push_back(quad);
}
