/*
 * Draws the coin, diamond, prize and upgrade pictures and makes them into the sprites that the
 * header declares. Each Draw function paints through the Painter it is handed, in coordinates that
 * reach about 50 units from the origin whatever the sprite's size. Later paint covers earlier
 * paint, so the order of calls decides what lies in front. Pictures with diamonds go through
 * DrawGems, which repeats DrawDiamond at other places, scales and angles. The sprites are set up
 * during static initialisation, so initialisers in other source files cannot count on them.
 */
#include "content/art/Treasure.h"

#include "content/art/Motifs.h"

using namespace Motifs;
using namespace Palette;

namespace {

constexpr float kAmountIconSize = 100;
constexpr float kUpgradeIconSize = 180;
constexpr float kPrizeSize = 460;
// Large pictures take a finer line.
constexpr float kFineInk = 2.6f;

void DrawCoin(const Painter& p) {
    p.Solid(Shape::Circle({0, 0}, 47), kGold, 7);
    p.Fill(Shape::Circle({0, 3}, 33), Paint(kGold.dark, kOrange.light));
    const Shape star = Shape::Star(5, 21, 10).Grown(3);
    p.Fill(star.Moved({0, -1}), kGold.dark);
    p.Fill(star.Moved({0, 3}), Paint(kWhite, kGold.light));
}

void DrawDiamond(const Painter& p, float ink) {
    const Shape gem = Shape::Symmetric({{26, 36}, {46, 11}, {0, -42}}).Grown(2);
    p.Inked(gem, kCyan.body, ink);
    // The facets overshoot the gem, to x = 52 and y = -47 where its grown outline ends near 48 and
    // -44, and rely on Within to cut them to its edge.
    const Painter facets = p.Within(gem);
    facets.Fill(Shape::Box({0, 26}, {100, 30}), Color::Hex(0x7DEBFF));
    facets.Fill(Shape::Symmetric({{0, 39}, {20, 11}}), Color::Hex(0xE4FDFF));
    facets.Fill(Shape::Polygon({{-28, 39}, {-20, 11}, {-50, 11}}), kCyan.light);
    facets.Fill(Shape::Polygon({{28, 39}, {20, 11}, {50, 11}}), kCyan.body);
    facets.Fill(Shape::Symmetric({{20, 11}, {0, -45}}), Paint(kCyan.light, kCyan.body));
    // The lower left side has no facet of its own and keeps the body colour laid down first.
    facets.Fill(Shape::Polygon({{20, 11}, {52, 11}, {0, -47}}), kCyan.dark);
}

struct Gem {
    Vec2 position;
    float scale, degrees;
};

void DrawGems(const Painter& p, std::initializer_list<Gem> gems) {
    // Dividing by the scale cancels the shrinking, so outlines stay equally thick: at 0.46 the ink
    // is 2.08 / 0.46, about 4.5, which comes out as 2.08 again. The scale must not be 0.
    for (const Gem& gem : gems) DrawDiamond(p.At(gem.position, gem.scale, gem.degrees), kFineInk * 0.8f / gem.scale);
}

void DrawGlints(const Painter& p) {
    p.At({-40, 36}).Fill(Shape::Star(4, 9, 2.4f), kWhite);
    p.At({42, 28}).Fill(Shape::Star(4, 6, 1.6f), kWhite);
}

void DrawOneDiamond(const Painter& p) {
    DrawGems(p, {{{0, 0}, 0.72f, 0}});
    DrawGlints(p);
}

void DrawHandful(const Painter& p) {
    DrawGems(p, {{{0, 18}, 0.46f, -6}, {{-27, -4}, 0.44f, 22}, {{27, -4}, 0.44f, -22}, {{0, -13}, 0.56f, 0}});
    DrawGlints(p);
}

void DrawSack(const Painter& p) {
    // These go first so that the sack hides their lower tips: the middle gem reaches down to about
    // y = 23, and the neck rises to 25.
    DrawGems(p, {{{0, 36}, 0.3f, 5}, {{-15, 29}, 0.28f, 28}, {{15, 29}, 0.28f, -25}});
    p.Solid(Shape::Ellipse({0, -17}, {36, 29}) | Shape::Symmetric({{14, 12}, {30, -4}}), kPurple, 7, kFineInk);
    p.Solid(Shape::Symmetric({{23, 22}, {14, 11}}).Grown(3), kPurple, 2, kFineInk);
    p.Inked(Shape::Stroke({{-16, 8}, {16, 8}}, 5), kGold, kFineInk * 0.8f);
    DrawGems(p, {{{0, -17}, 0.32f, 0}, {{-34, -37}, 0.27f, 20}, {{35, -37}, 0.3f, -18}});
    DrawGlints(p);
}

void DrawChest(const Painter& p) {
    const Shape lid = Shape::Box({0, 18}, {74, 50}, 16);
    p.Inked(lid, kGold, kFineInk);
    // Shrinking the lid by 6 leaves a gold rim around a dark hollow of 62 by 38, where the gems
    // then go.
    p.Fill(lid.Grown(-6), Paint(kWood.dark, kInk));
    DrawGems(p, {{{-12, 20}, 0.3f, 15}, {{13, 21}, 0.3f, -20}, {{-26, 6}, 0.3f, 30}, {{26, 6}, 0.3f, -28}});
    DrawGems(p, {{{0, 8}, 0.36f, 0}});

    // Spans y from -44 to -2 and comes after the gems to cover their lower ends; the middle one
    // reaches about -8.
    const Shape box = Shape::Box({0, -23}, {82, 42}, 6);
    p.Solid(box, kGold, 3, kFineInk);
    p.Fill(box.Grown(-7.5f), Paint(kWood.body, kWood.dark));
    p.Fill(Shape::Box({0, -23}, {67, 1.5f}), kWood.dark);
    p.Solid(Shape::Box({0, -13}, {18, 21}, 5), kGold, 3, kFineInk * 0.8f);
    p.Fill(Shape::Circle({0, -10}, 3.2f) | Shape::Stroke({{0, -10}, {0, -16}}, 3), kInk);
    DrawGems(p, {{{-39, -40}, 0.25f, 22}, {{39, -40}, 0.25f, -15}});
    DrawGlints(p.At({0, 8}));
}

void DrawGift(const Painter& p) {
    p.Solid(Shape::Box({0, -19}, {62, 48}, 5), kRed, 4, kFineInk);
    p.Fill(Shape::Box({0, -19}, {14, 48}), Paint(kGold.body, kGold.dark));
    const Shape loop = Shape::Ellipse({19, 0}, {15, 9}) - Shape::Ellipse({18, 0}, {7, 3});
    // Turned pivots on the origin, so it has to come before Moved: the loop swings up about its
    // inner end and is then lifted onto the gift. Mirrored comes last and adds the left loop.
    p.Inked(loop.Turned(32).Moved({-1, 22}).Mirrored(), kGold, kFineInk);
    p.Solid(Shape::Box({0, 12}, {74, 20}, 5), kRed, 3, kFineInk);
    p.Fill(Shape::Box({0, 12}, {16, 20}), kGold);
    p.Inked(Shape::Box({0, 26}, {12, 10}, 4), kGold, kFineInk * 0.8f);
    DrawGems(p, {{{-33, -36}, 0.3f, 20}, {{34, -34}, 0.36f, -16}});
    DrawGlints(p);
}

void DrawNoAds(const Painter& p) {
    p.Fill(Shape::Circle({0, 0}, 42), kPaper);
    const Shape a = Shape::Stroke({{-26, -12}, {-15, 13}, {-4, -12}}, 7) | Shape::Stroke({{-21, -5}, {-9, -5}}, 5);
    // The arc begins and ends at (13, -12.5) and (13, 12.5), exactly where the stem's stroke
    // stops, so the letter closes.
    const Shape d =
        Shape::Stroke({{13, 12.5f}, {7, 12.5f}, {7, -12.5f}, {13, -12.5f}}, 7) | Shape::Arc({13, 0}, 12.5f, -90, 90, 7);
    p.Fill(a | d, kInk);
    const Shape ring = Shape::Circle({0, 0}, 41).Rim(10);
    p.Inked(ring, kRed, kFineInk);
    // The slash ends 39.6 units from the centre, inside the ring's band from 36 to 46, so the two
    // join.
    p.Fill(ring | Shape::Stroke({{-28, 28}, {28, -28}}, 7), kRed);
}

void DrawTrophy(const Painter& p) {
    p.Inked(Shape::Arc({29, 21}, 13, -110, 110, 7).Mirrored(), Paint(kGold.body, kGold.dark), kFineInk);
    p.Inked(Shape::Symmetric({{5, -6}, {5, -20}, {15, -30}}).Grown(1), Paint(kGold.dark, kGold.body), kFineInk);
    p.Solid(Shape::Box({0, -38}, {52, 17}, 4), kBlue, 3, kFineInk);
    p.Fill(Shape::Box({0, -37}, {22, 6}, 2), kGold);
    // The box cuts the ellipse, which would reach y = 75, flat at 39. The lip painted later, from
    // 36 to 46, hides the cut.
    const Shape cup = Shape::Ellipse({0, 32}, {30, 43}) & Shape::Box({0, 0}, {80, 78});
    p.Inked(cup, kGold, kFineInk);
    // Taking away a copy moved left and up leaves a shaded crescent along the right and lower
    // edge.
    p.Fill(cup - cup.Moved({-8, 3}), kGold.dark.WithAlpha(0.6f));
    p.Solid(Shape::Box({0, 41}, {68, 10}, 5), kGold, 2, kFineInk);
    const Shape star = Shape::Star(5, 12, 5.6f).Grown(1.5f);
    p.Fill(star.Moved({0, 13}), kGold.dark);
    p.Fill(star.Moved({0, 15}), kWhite);
}

void DrawFireRate(const Painter& p) {
    const Painter tilted = p.At({1, 6}, 0.96f, -35);
    // The middle place comes last so that its bullet is painted over its neighbours.
    for (const Vec2& place : {Vec2(-27, 2), Vec2(27, 2), Vec2(0, 16)}) {
        tilted.Fill(Shape::Stroke({place - Vec2(0, 30), place - Vec2(0, 50)}, 10),
                    Paint(kWhite, kWhite.WithAlpha(0.2f)));
        DrawBullet(tilted.At(place, 0.62f));
    }
}

void DrawDamage(const Painter& p) {
    p.Inked(Shape::Star(9, 47, 30).Grown(1.5f), Paint(kOrange.body, kRed.body), 3.5f);
    p.Fill(Shape::Star(9, 33, 21), kGold);
    p.Fill(Shape::Star(9, 18, 12), kWhite);
}

void DrawRevenue(const Painter& p) {
    // Symmetric builds around x = 0, so the arrow is moved aside only once it is whole.
    p.Solid(Shape::Symmetric({{0, 44}, {20, 19}, {9, 19}, {9, -22}}).Grown(2.5f).Moved({25, 2}), kGreen, 4, 3.5f);
    DrawCoin(p.At({-22, 6}, 0.56f, 12));
    DrawCoin(p.At({2, -18}, 0.62f));
}

}  // namespace

namespace Art {

const Sprite kCoin = Painter::MakeIcon("Coin", kAmountIconSize, DrawCoin);
// The lambda supplies a heavier ink of 6 for this small icon; the gems in the prize pictures come
// out at 2.08.
const Sprite kDiamond = Painter::MakeIcon("Diamond", kAmountIconSize, [](const Painter& p) { DrawDiamond(p, 6); });
const Sprite kOneDiamond = Painter::MakeIcon("OneDiamond", kPrizeSize, DrawOneDiamond);
const Sprite kDiamondHandful = Painter::MakeIcon("DiamondHandful", kPrizeSize, DrawHandful);
const Sprite kDiamondSack = Painter::MakeIcon("DiamondSack", kPrizeSize, DrawSack);
const Sprite kDiamondChest = Painter::MakeIcon("DiamondChest", kPrizeSize, DrawChest);
const Sprite kGift = Painter::MakeIcon("Gift", kPrizeSize, DrawGift);
const Sprite kNoAds = Painter::MakeIcon("NoAds", kPrizeSize, DrawNoAds);
const Sprite kTrophy = Painter::MakeIcon("Trophy", kPrizeSize, DrawTrophy);
const Sprite kFireRate = Painter::MakeIcon("FireRate", kUpgradeIconSize, DrawFireRate);
const Sprite kDamage = Painter::MakeIcon("Damage", kUpgradeIconSize, DrawDamage);
const Sprite kRevenue = Painter::MakeIcon("Revenue", kUpgradeIconSize, DrawRevenue);

}  // namespace Art
