/*
 * Turns drawings into bitmaps. MakeSprite wraps a drawing in a function that, given a pixel
 * density, makes a Surface, runs the drawing on a Painter over it and converts the result. At and
 * Within return changed copies that point to the same Surface, which lives only as long as that
 * function runs, so a drawing must not keep a Painter. Inked and Solid are layers of Fill, where
 * the pixels are blended.
 */
#include "content/art/Painter.h"

#include <vector>

#include <glm/common.hpp>

namespace {

// The 100 units of a drawing, and 6 more on each side for its outline.
constexpr float kIconSpan = 112;
// Beyond this a picture takes long enough to paint to be noticed, and is better enlarged.
constexpr float kMostPixels = 1'000'000;

// What is clear still takes the colour, so that a filtered edge has no dark fringe.
Color Over(Color above, Color below) {
    // Colours are not multiplied by their alpha, so `above` weighs by its share of the joint
    // alpha: 0.5 over 0.5 gives 0.75, and a weight of two thirds.
    const float alpha = above.a + below.a * (1 - above.a);
    return alpha > 0 ? Lerp(below, above, above.a / alpha).WithAlpha(alpha) : above;
}

// Half covered right on the edge, full at half of edgeWidth inside it and none at half outside.
float Coverage(float distance, float edgeWidth) { return Clamp01(0.5f - distance / edgeWidth); }

}  // namespace

struct Painter::Surface {
    explicit Surface(glm::ivec2 pixelSize) : size(pixelSize), pixels(std::size_t(size.x * size.y)) {}

    // Here y counts up from the bottom, while the pixels are stored from the top row down.
    Color& At(int x, int y) { return pixels[std::size_t((size.y - 1 - y) * size.x + x)]; }

    Bitmap ToBitmap() const {
        Bitmap bitmap{size.x, size.y};
        bitmap.pixels.reserve(pixels.size() * 4);
        for (const Color& pixel : pixels) std::ranges::copy(pixel.Bytes(), std::back_inserter(bitmap.pixels));
        return bitmap;
    }

    glm::ivec2 size;
    std::vector<Color> pixels;
};

Painter::Painter(Surface& target, float pixelsPerUnit)
    : surface(&target), origin(Vec2(target.size) / 2.0f), unit(pixelsPerUnit) {}

Sprite Painter::MakeSprite(std::string name, Vec2 size, Drawing drawing, float scale, Sprite::Border border) {
    const auto paint = [size, scale, drawing = std::move(drawing)](float pixelsPerUnit) {
        // A picture of 1440 by 900 has 1,296,000 square units, so its density stops at about 0.88
        // pixels per unit.
        const float density = std::min(pixelsPerUnit, std::sqrt(kMostPixels / (size.x * size.y)));
        Surface surface(glm::max(glm::ivec2(glm::round(size * density)), 1));
        const Vec2 fit = Vec2(surface.size) / size;
        // Rounding to whole pixels can stretch the two sides differently. One scale for both keeps
        // circles round, and the longer side has the smaller rounding error.
        drawing(Painter(surface, (size.x > size.y ? fit.x : fit.y) * scale));
        return surface.ToBitmap();
    };
    return {std::move(name), size, border, paint};
}

Sprite Painter::MakeIcon(std::string name, float size, Drawing drawing) {
    return MakeSprite(std::move(name), Vec2(size), std::move(drawing), size / kIconSpan);
}

Painter Painter::At(Vec2 position, float scale, float degrees) const {
    Painter view = *this;
    // The position counts in this view's units and direction; the new scale and angle apply only
    // to what is drawn in the copy.
    view.origin += Turn(position, heading) * unit;
    view.unit *= scale;
    view.heading = Turn(Heading(degrees), heading);
    return view;
}

Painter Painter::Within(const Shape& shape) const {
    Painter view = *this;
    // Measured in pixels through a copy of this view, so the clip stays in place when At moves or
    // scales the result.
    view.clip = [shape, space = *this](Vec2 pixel) { return shape.distance(space.ToDrawing(pixel)) * space.unit; };
    return view;
}

void Painter::Fill(const Shape& shape, const Paint& paint, float blur) const {
    // At least one pixel, expressed in units of the drawing.
    const float edgeWidth = std::max(blur, 1 / unit);
    const Rect reach = Turn(Rect{shape.bounds.min - edgeWidth, shape.bounds.max + edgeWidth}, heading);
    const glm::ivec2 first = glm::max(glm::ivec2(glm::floor(origin + reach.min * unit)), 0);
    const glm::ivec2 last = glm::min(glm::ivec2(glm::ceil(origin + reach.max * unit)), surface->size - 1);

    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 pixel = Vec2(x, y) + 0.5f;
            const Vec2 point = ToDrawing(pixel);
            float coverage = Coverage(shape.distance(point), edgeWidth);
            if (blur > 0) coverage = glm::smoothstep(0.0f, 1.0f, coverage);
            if (clip && coverage > 0) coverage *= Coverage(clip(pixel), 1);

            Color& below = surface->At(x, y);
            // A pixel that is still clear goes on even without coverage, to take the colour at
            // zero alpha.
            if (coverage == 0 && below.a > 0) continue;
            const Color color =
                Lerp(paint.top, paint.bottom, InverseLerp(shape.bounds.max.y, shape.bounds.min.y, point.y));
            below = Over(color.WithAlpha(color.a * coverage), below);
        }
    }
}

void Painter::Inked(const Shape& shape, const Paint& paint, float inkWidth) const {
    Fill(shape.Grown(inkWidth), Palette::kInk);
    Fill(shape, paint);
}

void Painter::Solid(const Shape& shape, const Tone& tone, float lip, float inkWidth) const {
    Inked(shape, tone.dark, inkWidth);
    // The shape's overlap with its raised copy leaves the lowest `lip` units dark: a box from -20
    // to 20 with a lip of 6 gets its light face from -14 up.
    Fill(shape & shape.Moved({0, lip}), tone);
}
