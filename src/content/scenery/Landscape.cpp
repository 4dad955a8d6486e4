/*
 * Draws the ground, road, hills and sky shapes that environments have in common into the caller's
 * MeshBuilder. Strips, and with them the roadbed and kerbs, run the whole depth of the scene,
 * while paving, dashes and kerbstones fill one stretch that repeats. Variation comes from the
 * caller's RandomStream, so adding or reordering draws changes whatever is drawn from it
 * afterwards.
 */
#include "content/scenery/Landscape.h"

#include <vector>

#include "content/templates/TrackRules.h"

using TrackRules::kRoadHalfWidth;

namespace Landscape {
namespace {

constexpr float kGroundNearZ = -12;
constexpr float kGroundFarZ = 125;
constexpr float kCloudZ = 150;

// Points of an ellipse with those two half axes, from the first toward the second, over a share of a turn.
std::vector<Vec3> Arc(Vec3 centre, Vec3 first, Vec3 second, int points, float turnsPerPoint) {
    std::vector<Vec3> arc;
    for (int i = 0; i < points; ++i) {
        // The first point is at angle 0, so n points span n - 1 steps. Eight points at 0.5 / 7
        // reach both ends of a half circle; n points at 1 / n close a full one without repeating
        // the first.
        const float angle = 2 * kPi * turnsPerPoint * float(i);
        arc.push_back(centre + first * std::cos(angle) + second * std::sin(angle));
    }
    return arc;
}

void Cloud(MeshBuilder& mesh, Color color, Color underside) {
    constexpr int kPuffSides = 7;
    const Vec2 puffs[] = {{-3.4f, 1.5f}, {-1, 2.7f}, {1.8f, 2}, {3.9f, 1.1f}};  // x and radius
    for (const Vec2& puff : puffs) {
        // Runs from the left end over the top to the right, the same way round as Disc, and leaves
        // a flat base at y = 0.
        mesh.Polygon(Arc(kRight * puff.x, kRight * -puff.y, kUp * puff.y, kPuffSides + 1, 0.5f / kPuffSides), color);
    }
    // The top edge spans the puffs exactly: -3.4 - 1.5 = -4.9 on the left and 3.9 + 1.1 = 5 on the
    // right.
    mesh.Quad({-4.9f, 0, 0}, {5, 0, 0}, {4.4f, -0.5f, 0}, {-4.3f, -0.5f, 0}, underside);
}

}  // namespace

Color AnyOf(RandomStream& random, std::initializer_list<Color> colors) {
    // The list needs at least one colour, as there is nothing to pick from an empty one.
    return colors.begin()[random.Index(int(colors.size()))];
}

void Strips(MeshBuilder& mesh, float fromX, float toX, float y, Color color) {
    // From -12 to 125 the strip is 137 long, with its middle at z = 56.5. Give `fromX` and `toX`
    // for the right side, the smaller first.
    const Vec3 centre{(fromX + toX) / 2, y, (kGroundNearZ + kGroundFarZ) / 2};
    mesh.BothSides([&] { mesh.Floor(centre, {toX - fromX, kGroundFarZ - kGroundNearZ}, color); });
}

void Roadbed(MeshBuilder& mesh, Color color) { Strips(mesh, 0, kRoadHalfWidth, 0, color); }

void Kerbs(MeshBuilder& mesh, float toX, Color color) {
    Strips(mesh, kRoadHalfWidth, toX, kKerbY, color);
    mesh.BothSides([&] {
        mesh.Quad({kRoadHalfWidth, 0, kGroundFarZ}, {kRoadHalfWidth, kKerbY, kGroundFarZ},
                  {kRoadHalfWidth, kKerbY, kGroundNearZ}, {kRoadHalfWidth, 0, kGroundNearZ}, Shade(color, 0.8f));
    });
}

void Paving(MeshBuilder& mesh, RandomStream& random, Vec2 stone, float joint, Color color, float variety) {
    bool staggered = false;
    // Rounding fits whole courses into the stretch, but the stones keep their length: at 3 long,
    // three courses lie 3.33 apart with wider joints. Lengths that divide 10 avoid that, and an
    // even number of courses keeps the stagger alternating from one stretch to the next.
    Along(int(std::lround(kStretchLength / stone.y)), [&](float z) {
        staggered = !staggered;
        // A staggered course starts half a stone outside the road and is clipped at the edge. The
        // loop stops before a remainder no wider than the joint, which would give a stone without
        // width.
        for (float x = -kRoadHalfWidth - (staggered ? stone.x / 2 : 0); x < kRoadHalfWidth - joint; x += stone.x) {
            const float left = std::max(x, -kRoadHalfWidth), right = std::min(x + stone.x, kRoadHalfWidth);
            mesh.Floor({(left + right) / 2, kPavingY, z}, Vec2(right - left, stone.y) - joint,
                       Shade(color, 1 + random.Range(-variety, variety)));
        }
    });
}

void Dashes(MeshBuilder& mesh, float x, Vec2 size, int count, Color color) {
    Along(count, [&](float z) { mesh.Floor({x, kPaintY, z}, size, color); });
}

void KerbStones(MeshBuilder& mesh, float toX, int count, Color color) {
    // A stone takes half of its share: with a count of 5 it is 1 long in every 2. It is slightly
    // wider and higher than the kerb, so that their surfaces do not coincide and flicker.
    const Vec3 size{toX - kRoadHalfWidth + 0.02f, kKerbY + kPavingY, kStretchLength / float(2 * count)};
    const Omit hidden = Omit::Bottom | Omit::Front | Omit::Back | Omit::Right;
    mesh.BothSides([&] {
        Along(count, [&](float z) { mesh.Box({(kRoadHalfWidth + toX) / 2, size.y / 2, z}, size, color, hidden); });
    });
}

void Patch(MeshBuilder& mesh, Vec3 centre, Vec2 radii, Color color, int sides) {
    mesh.Polygon(Arc(centre, kForward * radii.y, kRight * radii.x, sides, 1 / float(sides)), color);
}

void Plaza(MeshBuilder& mesh, Vec2 radii, Color rim, Color floor) {
    // With a depth radius of 10 the centre is at z = 8 and the front edge at -2.
    mesh.With({.position = kForward * (radii.y - 2), .scale = {radii.x, 1, radii.y}}, [&] {
        mesh.Lathe(kZero, kUp, {{-1, 1, rim}, {0.24f, 1, rim}, {0.24f, 0.93f, rim}, {0.24f, 0, floor}}, 20, Omit::Ends);
    });
}

void Hill(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    // The profile has radius 1 and height 1, so `size.x` and `size.z` are half widths, while
    // `size.y` is the full height.
    mesh.With({.position = foot, .scale = size}, [&] {
        mesh.Lathe(kZero, kUp, {{0, 1, color}, {0.55f, 0.68f, color}, {0.88f, 0.34f, color}, {1, 0, color}}, 7,
                   Omit::Ends);
    });
}

void Disc(MeshBuilder& mesh, Vec3 centre, float radius, Color color, int sides) {
    mesh.Polygon(Arc(centre, kUp * radius, kRight * radius, sides, 1 / float(sides)), color);
}

void Glow(MeshBuilder& mesh, Vec3 centre, float radius, Color color, Color sky) {
    Disc(mesh, centre, radius, color, 28);
    // The halo is made of larger discs set further back, mixed toward `sky` and not transparent,
    // so `sky` has to match the colour behind them.
    Disc(mesh, centre + kForward * 0.5f, radius * 1.3f, Lerp(sky, color, 0.4f), 28);
    Disc(mesh, centre + kForward, radius * 1.65f, Lerp(sky, color, 0.16f), 28);
}

void Clouds(MeshBuilder& mesh, RandomStream& random, Color color, Color underside) {
    // The clearing holds for a cloud's centre; at scale 1.9 its puffs reach up to 9.5 further
    // toward the middle.
    Across(random, 27, 10, [&](float x) {
        At(mesh, {x, random.Range(14, 25), kCloudZ}, random.Range(1.2f, 1.9f), 0,
           [&] { Cloud(mesh, color, underside); });
    });
    // For tall screens.
    Across(random, 55, 0, [&](float x) {
        At(mesh, {x, random.Range(34, 44), kCloudZ}, random.Range(1.5f, 2.1f), 0,
           [&] { Cloud(mesh, color, underside); });
    });
}

}  // namespace Landscape
