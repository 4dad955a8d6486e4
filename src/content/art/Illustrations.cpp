/*
 * Paints the larger pictures in layers, where a later shape covers an earlier one, so the order of
 * the calls is part of each drawing. Both soldiers share a face and a helmet and differ in what
 * lies between. The road is a simple perspective: OnGround places a point, Standing gives a view
 * there whose size suits its nearness, and the trees, gates and runners are drawn upright from
 * their feet in such views.
 */
#include "content/art/Illustrations.h"

#include "content/art/Motifs.h"

using namespace Motifs;
using namespace Palette;

namespace {

constexpr float kLine = 3;

// --- The soldier

void DrawFace(const Painter& p) {
    // The ears go first, so that the head covers their inner parts.
    p.Inked(Shape::Circle({33, -14}, 8).Mirrored(), kSkin.dark, kLine);
    p.Solid(Shape::Box({0, -13}, {64, 62}, 27), kSkin, 4, kLine);
    p.Fill(Shape::Ellipse({21, -25}, {6, 4}).Mirrored(), kRed.light.WithAlpha(0.5f));
}

void DrawHelmet(const Painter& p) {
    // The box starts at y = 4, the ellipse's middle, and so keeps its upper half. The brim,
    // painted later, hides the cut edge.
    const Shape dome = Shape::Ellipse({0, 4}, {41, 41}) & Shape::Box({0, 27}, {100, 46});
    p.Inked(dome, kBlue, kLine);
    // What the copy shifted to the left leaves uncovered is a crescent of shade on the right.
    p.Fill(dome - dome.Moved({-8, 3}), kBlue.dark.WithAlpha(0.5f));
    p.Fill(Shape::Arc({0, 4}, 34, 118, 150, 4.5f), kWhite.WithAlpha(0.7f));
    p.Solid(Shape::Box({0, 4}, {92, 12}, 6), kBlue, 4, kLine);
    p.Fill(Shape::Star(5, 10, 4.6f).Grown(1).Moved({0, 27}), kWhite);
}

void DrawSoldier(const Painter& p) {
    DrawFace(p);
    p.Fill(Shape::Ellipse({13, -15}, {4.5f, 6.5f}).Mirrored(), kInk);
    // Not mirrored: both glints lie 1.3 to the left of their eyes' middles at -13 and 13, as if
    // lit from one side.
    for (const float x : {-14.3f, 11.7f}) p.Fill(Shape::Circle({x, -12.5f}, 1.7f), kWhite);
    p.Fill(Shape::Arc({0, -20}, 12, 228, 312, 3.2f), kInk);
    DrawHelmet(p);
}

void DrawBeatenSoldier(const Painter& p) {
    DrawFace(p);
    p.Fill((Shape::Stroke({{9, -12}, {18, -21}}, 3.4f) | Shape::Stroke({{9, -21}, {18, -12}}, 3.4f)).Mirrored(), kInk);
    p.Fill(Shape::Arc({0, -39}, 9, 45, 135, 3.2f), kInk);
    const Painter askew = p.At({-1, 1}, 1, 11);
    DrawHelmet(askew);
    askew.Fill(Shape::Stroke({{22, 39}, {17, 31}, {24, 26}, {20, 18}}, 2.2f), kInk);
    for (const Vec2& place : {Vec2(-43, 38), Vec2(44, 40), Vec2(46, -30)}) {
        p.At(place, 1, place.y).Inked(Shape::Star(5, 6, 3).Grown(0.6f), kGold, 1.8f);
    }
}

void DrawEmblem(const Painter& p) {
    // From the outside in, so that the middle bullet overlaps its neighbours. The first At turns
    // about a pivot at (0, -22), and the second moves 56 along the turned direction.
    for (const float degrees : {-68, 68, -46, 46, -23, 23, 0}) {
        DrawBullet(p.At({0, -22}, 1, degrees).At({0, 56}, 0.42f));
    }
    DrawSoldier(p.At({0, -13}, 0.86f));
}

// --- The road, drawn in canvas units with the horizon at y = 0

constexpr Vec2 kRoadSize{1440, 900};
// Half the road's width for each unit below the horizon: at the foot, 0.6 * 900 = 540 to either
// side.
constexpr float kRoadSpread = 0.6f;

// A place on the ground: `across` is -1 and 1 at the road's edges, and `nearness` is 0 at the horizon and 1 at the foot
// of the picture.
Vec2 OnGround(float across, float nearness) { return Vec2(across * kRoadSpread, -1) * (nearness * kRoadSize.y); }

Shape GroundPatch(float left, float right, float far, float near) {
    return Shape::Polygon({OnGround(left, far), OnGround(right, far), OnGround(right, near), OnGround(left, near)});
}

// Size grows in step with nearness, as the road's width does in OnGround. Nearness must be above
// 0, since Fill divides by the unit.
Painter Standing(const Painter& p, float across, float nearness, float scale) {
    return p.At(OnGround(across, nearness), nearness * scale);
}

void DrawShadow(const Painter& p) { p.Fill(Shape::Ellipse({0, 0}, {34, 10}), kInk.WithAlpha(0.22f)); }

void DrawTree(const Painter& p) {
    DrawShadow(p);
    p.Fill(Shape::Box({0, 18}, {12, 40}, 4), kWood.dark);
    const Shape crown = Shape::Circle({0, 78}, 28) | Shape::Circle({17, 52}, 24).Mirrored();
    p.Fill(crown, kGreen.dark);
    p.Fill(crown & crown.Moved({-6, 9}), Paint(kGreen.light, Color::Hex(0x33A832)));
}

void DrawGate(const Painter& p, const Tone& tone, const Shape& sign) {
    // Filled and not Inked, because Inked lays ink under the whole shape and it would show through
    // this half-clear paint.
    p.Fill(Shape::Box({0, 36}, {100, 64}), Paint(tone.light.WithAlpha(0.6f), tone.body.WithAlpha(0.92f)));
    p.Inked(Shape::Box({49, 37}, {7, 76}, 3).Mirrored(), tone, 1.6f);
    p.At({0, 37}).Inked(sign, kWhite, 2.6f);
}

void DrawRunner(const Painter& p) {
    DrawShadow(p);
    p.Inked(Shape::Stroke({{-10, 26}, {-10, 4}}, 15) | Shape::Stroke({{10, 26}, {10, 13}}, 15), kBlue.dark, 3);
    p.Inked(Shape::Stroke({{25, 56}, {25, 102}}, 8), kSteel.dark, 3);
    p.Solid(Shape::Box({0, 43}, {44, 42}, 12) | Shape::Circle({23, 50}, 9).Mirrored(), kBlue, 5, 3);
    p.Solid(Shape::Box({0, 43}, {24, 22}, 6), kOrange, 4, 2.5f);
    p.Solid(Shape::Ellipse({0, 80}, {24, 22}) | Shape::Box({0, 68}, {54, 10}, 5), kBlue, 4, 3);
    p.Fill(Shape::Arc({0, 80}, 16, 105, 155, 4), kWhite.WithAlpha(0.7f));
}

void DrawRoad(const Painter& picture) {
    const Painter p = picture.At({0, kRoadSize.y / 2});
    p.Fill(GroundPatch(-1.08f, 1.08f, 0, 1.02f), kPaper.body);
    p.Fill(GroundPatch(-1, 1, 0, 1.02f), Paint(kSteel.light, Color::Hex(0x6C79AE)));
    // Dash and gap both grow with nearness: the first dash runs from 0.05 to 0.062, and the next
    // starts at 0.075.
    for (float far = 0.05f; far < 1; far *= 1.5f) p.Fill(GroundPatch(-0.025f, 0.025f, far, far * 1.24f), kWhite);
    for (const float nearness : {0.12f, 0.2f, 0.33f, 0.54f}) {
        for (const float side : {-1, 1}) DrawTree(Standing(p, side * 1.6f, nearness, 4.6f));
    }

    const Shape minus = Shape::Stroke({{-15, 0}, {15, 0}}, 11);
    // The gate's centre is 0.51 * 0.6 * 297, about 91 from the middle, and its half width is 52.5
    // * 1.716, about 90. So the two gates meet in the middle and together span the road.
    DrawGate(Standing(p, -0.51f, 0.33f, 5.2f), kRed, minus);
    DrawGate(Standing(p, 0.51f, 0.33f, 5.2f), kGreen, minus | minus.Turned(90));

    const Vec2 squad[] = {{0.22f, 0.61f},  {-0.02f, 0.66f}, {0.46f, 0.66f},
                          {-0.22f, 0.73f}, {0.21f, 0.73f},  {0.63f, 0.73f}};
    // The flashes have a pass of their own before the runners, so that none covers a runner. The
    // squad is listed from far to near, so that nearer runners overlap those behind.
    for (const Vec2& place : squad) {
        const Painter runner = Standing(p, place.x, place.y, 2.1f);
        runner.Fill(Shape::Stroke({{25, 122}, {25, 160}}, 9), Paint(kGold.light, kOrange.light.WithAlpha(0.3f)));
    }
    for (const Vec2& place : squad) DrawRunner(Standing(p, place.x, place.y, 2.1f));
}

// --- The distance

void DrawHills(const Painter& p) {
    const Painter horizon = p.At({0, -80});
    for (const Vec2& hill : {Vec2(-560, 150), Vec2(-200, 96), Vec2(260, 120), Vec2(600, 156)}) {
        // The centre lies 60 below the horizon and the radius is 60 larger to make up for it, so
        // hill.y is the height of the top.
        horizon.Fill(Shape::Ellipse({hill.x, -60}, {300, hill.y + 60}),
                     Paint(Color::Hex(0x8FD0F0), Color::Hex(0xC4ECF6)));
    }
    for (const Vec2& hill : {Vec2(-420, 70), Vec2(430, 62)}) {
        horizon.Fill(Shape::Ellipse({hill.x, -60}, {400, hill.y + 60}), Color::Hex(0x93DDA0));
    }
}

void DrawCloud(const Painter& p) {
    const Shape puffs =
        Shape::Box({0, -36}, {290, 64}, 32) | Shape::Circle({-20, 4}, 62) | Shape::Circle({58, -12}, 46);
    p.Fill(puffs, Paint(kWhite, Color::Hex(0xDDF0FF)));
}

}  // namespace

namespace Art {

const Sprite kEmblem = Painter::MakeSprite("Emblem", {600, 460}, DrawEmblem, 3.9f);
const Sprite kBeatenSoldier = Painter::MakeIcon("BeatenSoldier", 440, DrawBeatenSoldier);
const Sprite kRoad = Painter::MakeSprite("Road", kRoadSize, DrawRoad);
const Sprite kHills = Painter::MakeSprite("Hills", {1440, 160}, DrawHills);
const Sprite kCloud = Painter::MakeSprite("Cloud", {300, 140}, DrawCloud);

}  // namespace Art
