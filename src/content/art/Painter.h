#pragma once

#include <functional>
#include <string>

#include "content/art/Palette.h"
#include "content/art/Shape.h"
#include "platform/render/Sprite.h"

// One colour, or a blend from the top of a shape to its bottom.
struct Paint {
    Paint(Color plain) : top(plain), bottom(plain) {}
    Paint(Color topColor, Color bottomColor) : top(topColor), bottom(bottomColor) {}
    Paint(const Tone& tone) : top(tone.light), bottom(tone.body) {}

    Color top, bottom;
};

// Paints shapes over one another with smooth edges, visiting only the pixels within each shape's bounds. It is a view
// of a picture, with its origin in the middle: At and Within make further views of the same one.
class Painter {
public:
    using Drawing = std::function<void(const Painter&)>;

    static constexpr float kInkWidth = 4.5f;

    // A sprite of `size` canvas units. A unit of the drawing is `scale` of them.
    static Sprite MakeSprite(std::string name, Vec2 size, Drawing drawing, float scale = 1, Sprite::Border border = {});
    // A square sprite of a drawing that lies within 50 of the origin, its outline apart.
    static Sprite MakeIcon(std::string name, float size, Drawing drawing);

    // With another origin, unit and direction.
    Painter At(Vec2 position, float scale = 1, float degrees = 0) const;
    // Paints nothing outside `shape`.
    Painter Within(const Shape& shape) const;

    // The edge fades over `blur`.
    void Fill(const Shape& shape, const Paint& paint, float blur = 0) const;
    // Filled, with the dark outline that everything in the interface has.
    void Inked(const Shape& shape, const Paint& paint, float inkWidth = kInkWidth) const;
    // Inked, with a darker lower lip.
    void Solid(const Shape& shape, const Tone& tone, float lip = 6, float inkWidth = kInkWidth) const;

private:
    struct Surface;

    explicit Painter(Surface& target, float pixelsPerUnit);

    Vec2 ToDrawing(Vec2 pixel) const { return TurnBack(pixel - origin, heading) / unit; }

    Surface* surface;
    // In pixels from the bottom left corner.
    Vec2 origin;
    float unit;
    Vec2 heading{1, 0};
    // From a pixel to the edge of what may be painted; empty for no limit.
    std::function<float(Vec2)> clip;
};
