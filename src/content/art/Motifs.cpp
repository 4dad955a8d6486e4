/*
 * Draws a bullet from the tip down: the case covers the tip's foot, and the rim covers the case's,
 * so the joints stay hidden.
 */
#include "content/art/Motifs.h"

using namespace Palette;

void Motifs::DrawBullet(const Painter& p) {
    const Shape tip = Shape::Ellipse({0, 10}, {14, 36}) & Shape::Box({0, 30}, {40, 44});
    p.Inked(tip, Paint(kOrange.light, kOrange.dark));
    p.Inked(Shape::Box({0, -15}, {30, 50}, 4), kGold);
    p.Fill(Shape::Box({10, -15}, {10, 50}, 3), kGold.dark.WithAlpha(0.6f));
    p.Fill(Shape::Stroke({{-7, 3}, {-7, -26}}, 5), kWhite.WithAlpha(0.8f));
    p.Inked(Shape::Box({0, -41}, {34, 7}, 3), kGold.body);
}
