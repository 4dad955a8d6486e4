/*
 * Paints the icon from distance functions, with no image file. The centre of each pixel becomes a
 * point, its distance to each shape becomes a coverage, and the coverages blend the chevrons over
 * a vertical gradient. The tile sets the alpha last, so it trims everything beneath it.
 */
#include "host/desktop/WindowIcon.h"

#include <vector>

#include <SDL.h>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

namespace {

// Coverage scales by this as well, which keeps edges about one pixel soft at any size.
constexpr int kSide = 128;
constexpr Color kDeepBlue = Color::Hex(0x1745C2), kLightBlue = Color::Hex(0x2B9FFA), kGold = Color::Hex(0xFAD008);

// Points run from (-1, -1) to (1, 1), y up. Distances are negative inside a shape.
float Coverage(float distance) { return Clamp01(0.5f - distance * kSide / 2); }

float TileDistance(Vec2 point) {
    // The two add up to 0.96, so the tile stops 0.04 short of the edge, about 2.5 of the 128
    // pixels.
    constexpr float kInset = 0.56f, kCornerRadius = 0.4f;
    return glm::length(glm::max(glm::abs(point) - kInset, 0.0f)) - kCornerRadius;
}

float ChevronDistance(Vec2 point, float tipHeight) {
    constexpr Vec2 kArm{0.48f, -0.42f};
    constexpr float kThickness = 0.14f;
    // Taking the absolute value mirrors the right arm, so one segment makes both.
    const Vec2 fromTip{std::abs(point.x), point.y - tipHeight};
    // The clamped projection finds the nearest point of the arm. The thickness works as a radius,
    // so the stroke is 0.28 wide with round ends.
    return glm::distance(fromTip, kArm * Clamp01(glm::dot(fromTip, kArm) / glm::dot(kArm, kArm))) - kThickness;
}

Color ColorAt(Vec2 point) {
    Color color = Lerp(kDeepBlue, kLightBlue, InverseLerp(-1, 1, point.y));
    color = Lerp(color, kGold, Coverage(ChevronDistance(point, 0.48f)));
    color = Lerp(color, kWhite, Coverage(ChevronDistance(point, -0.04f)));
    return color.WithAlpha(Coverage(TileDistance(point)));
}

}  // namespace

void SetWindowIcon(SDL_Window* window) {
    std::vector<SDL_Color> pixels;
    for (int row = 0; row < kSide; ++row) {
        for (int column = 0; column < kSide; ++column) {
            // Rows run down while y runs up. Row 0, column 0 gives (0.5, 127.5) / 64 - 1, about
            // (-0.99, 0.99), the top left.
            const Color color = ColorAt(Vec2(column + 0.5f, kSide - row - 0.5f) * (2.0f / kSide) - 1.0f) * 255;
            pixels.push_back({Uint8(color.r), Uint8(color.g), Uint8(color.b), Uint8(color.a)});
        }
    }
    // The surface borrows the pixels, so the vector must outlive it.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kSide, kSide, 32, kSide * sizeof(SDL_Color),
                                                           SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
