/*
 * Makes round level icons, each a landmark on a strip of ground under a day or dusk sky. A table
 * pairs a landmark's drawing with its ground colour, and Medallion turns a row of it into a
 * sprite, once for day and once for dusk. LevelIcon builds the whole set on its first call and
 * afterwards hands out references into it. The landmarks are painted last, with their feet near
 * kGroundLine.
 */
#include "content/art/LevelIcons.h"

#include <array>

#include "content/art/Painter.h"

using namespace Palette;

namespace {

constexpr float kGroundLine = -30;

void DrawLatticeTower(const Painter& p) {
    const Shape tower = Shape::Symmetric({{1, 40}, {4, 12}, {10, -10}, {23, -32}}) - Shape::Ellipse({0, -32}, {11, 13});
    p.Inked(tower | Shape::Box({0, -11}, {28, 5}, 2) | Shape::Box({0, 10}, {15, 4}, 2), kWood, 2.5f);
}

void DrawPyramids(const Painter& p) {
    for (const Painter& pyramid : {p.At({23, -32}, 0.62f), p.At({-9, -32})}) {
        pyramid.Inked(Shape::Symmetric({{0, 52}, {34, 0}}), kGold, 3);
        pyramid.Fill(Shape::Polygon({{0, 52}, {34, 0}, {10, 0}}), kGold.dark);
    }
}

void DrawStatue(const Painter& p) {
    const Paint patina(Color::Hex(0xA5F2D5), Color::Hex(0x3DBE9C));
    const Shape robe = Shape::Symmetric({{7, 6}, {11, -22}}).Grown(1);
    // The box keeps the part of the star above y = 14, so that the spikes stand over the head and
    // do not ring it.
    const Shape head = Shape::Star(9, 11, 6).Moved({1, 15}) & Shape::Box({1, 22}, {30, 16});
    p.Inked(Shape::Ellipse({-15, 33}, {4, 6}), kGold, 2.5f);
    p.Inked(robe | head | Shape::Circle({1, 13}, 6) | Shape::Stroke({{-6, 4}, {-13, 14}, {-15, 25}}, 5.5f), patina,
            2.5f);
    p.Inked(Shape::Box({0, -29}, {32, 12}, 2), kPaper, 2.5f);
}

void DrawNeedle(const Painter& p) {
    Shape needle = Shape::Stroke({{0, 40}, {0, 0}}, 2);
    // Each step is 8 wider and its top 14.5 lower than the one before: 26, 11.5, -3 and -17.5. The
    // boxes end at different depths, and the cut at -33 below gives them one flat foot.
    for (const float step : {0, 1, 2, 3}) needle = needle | Shape::Box({0, -32}, {6 + 8 * step, 116 - 29 * step}, 2);
    const Shape standing = needle & Shape::Box({0, 10}, {100, 86});
    p.Inked(standing, kPaper, 2.5f);
    p.Fill(standing & Shape::Box({25, 0}, {50, 100}), kPaper.dark);
}

void DrawBridge(const Painter& p) {
    Shape bridge = Shape::Arc({0, -24}, 40, 10, 170, 6) | Shape::Box({0, -15}, {100, 7});
    for (const float x : {0, 13, 26}) {
        // A hanger ends on the arc's middle line: at x = 13 that is -24 + sqrt(1600 - 169), about
        // 13.8. An x beyond the radius of 40 would have no root.
        bridge = bridge | Shape::Stroke({{x, -15}, {x, -24 + std::sqrt(40 * 40 - x * x)}}, 2.5f).Mirrored();
    }
    p.Inked(bridge, kRed, 2);
}

void DrawSkyline(const Painter& p) {
    const struct {
        float x, height;
        Tone tone;
    } towers[] = {{-24, 42, kPurple}, {24, 34, kSteel}, {0, 62, kPaper}};
    // The tall middle tower comes last, so that it stands in front.
    for (const auto& [x, height, tone] : towers) {
        p.Inked(Shape::Box({x, kGroundLine - 2 + height / 2}, {22, height}, 2), tone, 2.5f);
        // The limit keeps windows off the roof: a height of 62 gives five rows, from -24 to 20,
        // and a height of 34 gives two.
        for (float y = kGroundLine + 6; y < kGroundLine + height - 6; y += 11) {
            p.At({x, y}).Fill(Shape::Box({4.5f, 0}, {5, 6}).Mirrored(), kBlue.dark);
        }
    }
}

// A row of kVistas. That array takes its size from kLevelIconCount, so a missing row would still
// compile and leave a null drawLandmark for Medallion to call.
struct Vista {
    void (*drawLandmark)(const Painter&);
    Color ground;
};

// In EnvType order.
constexpr std::array<Vista, kLevelIconCount / 2> kVistas{{{DrawLatticeTower, kGreen.body},
                                                          {DrawPyramids, kSkin.body},
                                                          {DrawStatue, kBlue.body},
                                                          {DrawNeedle, kSkin.dark},
                                                          {DrawBridge, kCyan.dark},
                                                          {DrawSkyline, kSteel.dark}}};

Sprite Medallion(const Vista& vista, bool atDusk) {
    return Painter::MakeIcon("Level", 140, [vista, atDusk](const Painter& p) {
        const Shape window = Shape::Circle({0, 0}, 45);
        // With its ink the rim ends at 45 + 5 + 4.5 = 54.5, within the 56 that MakeIcon leaves to
        // each side.
        p.Inked(window.Grown(5), kPaper);
        const Painter scene = p.Within(window);
        scene.Fill(window, atDusk ? Paint(kPurple.body, kOrange.light) : Paint(kBlue.light, kCyan.light));
        scene.Fill(Shape::Circle({25, atDusk ? 8 : 21}, 8), kGold.light);
        scene.Fill(Shape::Box({0, kGroundLine - 10}, {100, 24}), vista.ground);
        vista.drawLandmark(scene);
    });
}

}  // namespace

const Sprite& Art::LevelIcon(int index) {
    static const auto icons = [] {
        std::array<Sprite, kLevelIconCount> sprites;
        for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i] = Medallion(kVistas[i / 2], i % 2 == 1);
        return sprites;
    }();
    // Index 5 is row 2 at dusk. An index out of range throws, a negative one too, since the cast
    // makes it huge.
    return icons.at(std::size_t(index));
}
