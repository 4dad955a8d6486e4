#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/text/TextStyle.h"

// One flat piece of the interface, in screen pixels from the bottom left corner.
struct CanvasQuad {
    // Outlines are drawn under all the glyphs of their text, so they are quads of their own.
    enum class Kind { Picture, Glyph, Transition };

    Kind kind = Kind::Picture;
    // Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> corners;
    // Within the sprite or the glyph atlas. `uv.min` belongs to the bottom left corner; v is 0 at the top row.
    Rect uv{{0, 1}, {1, 0}};
    Color color = kWhite;
    Rect clip{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    // Picture: null is plain white.
    const Sprite* sprite = nullptr;
    // Glyph: how far the edge is pushed out, as a share of the em. Transition: its "_Progress".
    float amount = 0;
};

// The interface of one frame, back to front.
struct CanvasList {
    // A bordered sprite is cut in nine. `placement` takes `area` from canvas units to screen pixels.
    void AddPicture(const Sprite* sprite, Rect area, const Transform& placement, Color color);
    void AddText(std::string_view text, const TextStyle& style, Rect box, const Transform& placement, Color color);
    // Gives `quad` its corners and its clip. One that is clear or has no area is left out.
    void Add(CanvasQuad quad, Rect area, const Transform& placement);

    std::vector<CanvasQuad> quads;
    // Given to the quads that are added.
    Rect clip{{-1e6f, -1e6f}, {1e6f, 1e6f}};
    // Screen pixels to a canvas unit, for painting sprites sharply.
    float pixelsPerUnit = 1;
};
