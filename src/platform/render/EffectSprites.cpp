/*
 * Paints the effect pictures from formulas instead of loading them. Each shape is a function from
 * a point in the square to an alpha and a brightness; MakeSprite wraps it in a paint callback, and
 * PaintSquare runs it over the texels at the resolution asked for. The sprites are local statics,
 * made on first use, so references and pointers to them stay good for the process.
 */
#include "platform/render/EffectSprites.h"

#include "platform/core/Color.h"

namespace {

constexpr float kNativeSize = 128;
constexpr int kLeastTexels = 8;

// Of a point from (-1, -1) to (1, 1), y up.
struct Texel {
    float alpha;
    float brightness = 1;
};

// 1 up to `inner`, easing to 0 at `outer`.
float Falloff(float inner, float outer, float distance) { return 1 - glm::smoothstep(inner, outer, distance); }

Bitmap PaintSquare(Texel (*shade)(Vec2), int side) {
    Bitmap bitmap{side, side};
    bitmap.pixels.reserve(std::size_t(side) * side * 4);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Samples texel centres, with row 0 at the top. For a side of 8, the first texel is
            // (0.5, 7.5) * 0.25 - 1 = (-0.875, 0.875).
            const Texel texel = shade(Vec2(column + 0.5f, side - row - 0.5f) * (2.0f / side) - 1.0f);
            const std::uint8_t grey = ToByte(texel.brightness);
            bitmap.pixels.insert(bitmap.pixels.end(), {grey, grey, grey, ToByte(texel.alpha)});
        }
    }
    return bitmap;
}

Sprite MakeSprite(std::string name, Texel (*shade)(Vec2)) {
    return {.name = std::move(name), .size = Vec2(kNativeSize), .paint = [shade](float pixelsPerUnit) {
                // At 2 pixels to the unit this paints 256 texels a side; at 0.01 the product
                // truncates to 1 and is raised to 8.
                return PaintSquare(shade, std::max(kLeastTexels, int(kNativeSize * pixelsPerUnit)));
            }};
}

Texel Puff(Vec2 p) {
    // Five lobes, with a radius between 0.81 and 0.95. The edge is clear by 0.99 at the widest, so
    // the square does not cut it off.
    const float outline = 0.88f + 0.07f * std::cos(5 * std::atan2(p.y, p.x));
    const float light = Falloff(0.4f, 1.4f, glm::distance(p, Vec2(-0.25f, 0.35f)));
    return {Falloff(outline - 0.16f, outline + 0.04f, glm::length(p)), Lerp(0.82f, 1.0f, light)};
}

// Pointed at the top and bottom and rounded at the sides; SpreadOf lays the points along the
// flight.
Texel Spark(Vec2 p) { return {Falloff(0.65f, 1, std::abs(p.x) + p.y * p.y)}; }

Texel Star(Vec2 p) {
    // The power below 1 bends the outline inward into four rays: (0.5, 0) sums to 0.68 and is
    // solid, while (0.5, 0.5) sums to 1.37 and is clear. The round glow below fills in between the
    // rays.
    const float rays = Falloff(0.9f, 1.08f, std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f));
    return {std::max(rays, 0.5f * Falloff(0, 0.7f, glm::length(p)))};
}

Texel Ring(Vec2 p) {
    const float radius = glm::length(p);
    const float wake = 0.35f * glm::smoothstep(0.45f, 0.85f, radius);
    // Solid between radii 0.86 and 0.92, with a faint wake inside that starts at 0.45.
    return {std::max(wake, glm::smoothstep(0.78f, 0.86f, radius)) * Falloff(0.92f, 0.99f, radius)};
}

}  // namespace

const Sprite& EffectSprites::ForParticle(ParticleEffect::Shape shape) {
    static const Sprite puff = MakeSprite("Puff", Puff), spark = MakeSprite("Spark", Spark),
                        star = MakeSprite("Star", Star), ring = MakeSprite("Ring", Ring);
    switch (shape) {
        case ParticleEffect::Shape::Spark: return spark;
        case ParticleEffect::Shape::Star: return star;
        case ParticleEffect::Shape::Ring: return ring;
        case ParticleEffect::Shape::Puff:
        case ParticleEffect::Shape::Solid: break;
    }
    return puff;
}

const Sprite& EffectSprites::Shadow() {
    static const Sprite sprite = MakeSprite("Shadow", [](Vec2 p) { return Texel{Falloff(0.45f, 1, glm::length(p))}; });
    return sprite;
}

const Sprite& EffectSprites::Tracer() {
    static const Sprite sprite = MakeSprite("Tracer", [](Vec2 p) {
        constexpr float kHead = 0.75f;
        const float along = InverseLerp(-1, kHead, p.y);
        // Dividing x by a growing width tapers the tail: halfway along, the width is 0.65. Above
        // the head, y counts too and rounds the cap.
        const Vec2 fromSpine{p.x / Lerp(0.3f, 1.0f, along), InverseLerp(kHead, 1, p.y)};
        return Texel{Falloff(0.35f, 1, glm::length(fromSpine)) * glm::smoothstep(0.0f, 0.6f, along)};
    });
    return sprite;
}

const Sprite& EffectSprites::Disc() {
    static const Sprite sprite = MakeSprite("Disc", [](Vec2 p) { return Texel{Falloff(0.75f, 1, glm::length(p))}; });
    return sprite;
}
