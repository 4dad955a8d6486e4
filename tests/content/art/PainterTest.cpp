/*
 * Measures what the painter rasterises by summing the alpha of the finished bitmap and comparing
 * it with the area known from geometry. Both tests paint through the same 100 by 100 sprite, whose
 * origin lies in its centre.
 */
#include <gtest/gtest.h>

#include "content/art/Painter.h"

namespace {

Bitmap Painted(Painter::Drawing drawing, float pixelsPerUnit = 1) {
    return Painter::MakeSprite("Test", {100, 100}, std::move(drawing)).paint(pixelsPerUnit);
}

// Alpha is the fourth byte of a pixel, so the sum starts at 3. A half-covered edge pixel adds
// about a half.
double CoveredPixels(const Bitmap& bitmap) {
    double covered = 0;
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += 4) covered += bitmap.pixels[i] / 255.0;
    return covered;
}

// Bounds that are too tight, or an edge that is not smoothed evenly, would change the area.
TEST(Painter, CoversEachShapesAreaHoweverItIsTurnedOrScaled) {
    const Shape square = Shape::Box({0, 0}, {40, 40});
    const struct {
        const char* name;
        Shape shape;
        double area;
    } cases[] = {{"circle", Shape::Circle({5, 5}, 20), kPi * 400},
                 {"ellipse", Shape::Ellipse({0, 0}, {30, 10}), kPi * 300},
                 {"triangle", Shape::Symmetric({{0, 20}, {20, -20}}), 800},
                 {"stroke", Shape::Stroke({{-20, 0}, {20, 0}}, 10), 400 + kPi * 25},
                 {"arc", Shape::Arc({0, 0}, 20, 0, 270, 6), 1.5 * kPi * 20 * 6 + kPi * 9},
                 {"turned", square.Turned(45).Moved({3, 0}), 1600},
                 {"holed", square - Shape::Circle({0, 0}, 10), 1600 - kPi * 100},
                 {"mirrored", Shape::Circle({20, 0}, 10).Mirrored(), kPi * 200}};
    for (const auto& each : cases) {
        // Four pixels per unit give 16 pixels per square unit, and the scale of 0.5 quarters the
        // area: 16 / 4 = 4, the divisor below.
        const Bitmap bitmap = Painted([&](const Painter& p) { p.At({4, -3}, 0.5f, 30).Fill(each.shape, kWhite); }, 4);
        EXPECT_NEAR(CoveredPixels(bitmap) / 4, each.area, each.area * 0.01) << each.name;
    }
}

TEST(Painter, HasItsTopRowFirstAndKeepsWithinItsClip) {
    const Bitmap bitmap = Painted([](const Painter& p) {
        // The clip spans x -60 to -40 and y 40 to 60; the sprite ends at -50 and 50, which leaves
        // 10 by 10 pixels in the top left corner.
        p.Within(Shape::Box({-50, 50}, {20, 20})).At({9, 9}, 3).Fill(Shape::Circle({0, 0}, 500), kWhite);
    });
    EXPECT_EQ(bitmap.pixels[3], 255);
    EXPECT_NEAR(CoveredPixels(bitmap), 100, 1);
}

}  // namespace
