/*
 * Builds roadside objects from a few simple solids in the caller's MeshBuilder. Trees, palms and
 * rocks are modelled about the origin at a fixed size, then scaled, turned at random and moved to
 * `foot` by At; blocks, roofs, lanterns and flags are measured from `foot` directly. Proportions
 * inside a model therefore depend on the divisor used for its scale.
 */
#include "content/scenery/Props.h"

#include "content/scenery/Landscape.h"

using namespace Landscape;

namespace Props {
namespace {

constexpr Color kBark = Color::Hex(0x8A5A3C);
constexpr Color kPalmBark = Color::Hex(0xB98550);
constexpr Color kLamplight = Color::Hex(0xFFF0A8);
constexpr Color kCanvas = Color::Hex(0xFFFBF2);

// On a wall that faces the camera, `depth` before the origin.
void WindowGrid(MeshBuilder& mesh, RandomStream& random, Vec2 wall, float depth, const Windows& windows) {
    // A narrow wall still gets one column, but a wall lower than the row spacing gets no windows.
    // A wall of 5 by 7 with a spacing of 2 by 3 gets columns at x = -1 and 1, and rows at heights
    // 5.2 and 2.2.
    const int columns = std::max(int(wall.x / windows.spacing.x), 1);
    const int rows = int(wall.y / windows.spacing.y);
    const Vec2 size{std::min(windows.size.x, wall.x * 0.86f), windows.size.y};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Set 0.02 in front of the wall, as panes in the same plane would flicker.
            const Vec3 centre{(float(column) - float(columns - 1) / 2) * windows.spacing.x,
                              wall.y - (float(row) + 0.6f) * windows.spacing.y, -depth - 0.02f};
            mesh.Wall(centre, size, -1, random.Chance(windows.otherShare) ? windows.otherColor : windows.color);
        }
    }
}

void Frond(MeshBuilder& mesh, Color color) {
    // The frond grows along z and its tip droops below its root, so turning copies about the
    // vertical is enough to form a crown.
    const Vec3 ridge{0, 0.36f, 0.7f}, tip{0, -0.35f, 1.6f};
    mesh.BothSides([&] {
        const Vec3 edge{0.36f, 0.14f, 0.75f};
        mesh.Triangle(kZero, ridge, edge, color);
        mesh.Triangle(ridge, tip, edge, Shade(color, 1.08f));
    });
}

}  // namespace

void Block(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    mesh.Box(foot + kUp * (size.y / 2), size, color, kUnseenFaces);
}

void Building(MeshBuilder& mesh, RandomStream& random, Vec3 foot, Vec3 size, Color wall, const Windows& windows) {
    Block(mesh, foot, size, wall);
    At(mesh, foot, 1, 0, [&] { WindowGrid(mesh, random, {size.x, size.y}, size.z / 2, windows); });
    // The side wall is as wide as the building is deep, so x and z trade places. The sign of
    // `foot.x` picks the turn that faces the grid toward the road.
    At(mesh, foot, 1, foot.x < 0 ? -90 : 90, [&] { WindowGrid(mesh, random, {size.z, size.y}, size.x / 2, windows); });
}

void GableRoof(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color roof, Color gable) {
    // A top of zero width draws the box together into a ridge along z.
    mesh.TaperedBox(foot, {size.x, size.z}, foot + kUp * size.y, {0, size.z}, roof, kUnseenFaces);
    const Vec3 front = foot - kForward * (size.z / 2 + 0.02f);
    // Twice 0.38 of the width and 0.76 of the height give the gable the roof's own slope, with an
    // even border: a roof 10 by 4 gets a triangle 7.6 by 3.04.
    const Vec3 half = kRight * (size.x * 0.38f);
    mesh.Triangle(front - half, front + kUp * (size.y * 0.76f), front + half, gable);
}

void RoundTree(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height, Color leaves) {
    // The model is 3 tall, as the crown's centre at 2.1 plus its radius of 0.9 shows; changing
    // either calls for a new divisor. The trunk's open top at 1.5 is hidden in the leaves.
    At(mesh, foot, height / 3, random.Range(0, 360), [&] {
        mesh.Cone(kZero, kUp * 1.5f, 0.17f, 0.1f, 4, kBark, Omit::Ends);
        mesh.Sphere({0, 2.1f, 0}, {0.95f, 0.9f, 0.95f}, leaves, 7, 4);
        mesh.Sphere({0.6f, 1.7f, 0.2f}, kOne * 0.58f, Shade(leaves, 0.95f), 5, 3);
    });
}

void Palm(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height, Color leaves) {
    constexpr int kFronds = 7;
    // The crown is at 3 and the fronds arch up to about 0.34 above it, hence 3.4.
    At(mesh, foot, height / 3.4f, random.Range(0, 360), [&] {
        const Vec3 bend{0.08f, 1.6f, 0}, crown{0.35f, 3, 0};
        mesh.Cone(kZero, bend, 0.2f, 0.14f, 4, kPalmBark, Omit::Ends);
        mesh.Cone(bend, crown, 0.16f, 0.1f, 4, Shade(kPalmBark, 1.1f), Omit::Ends);
        for (int i = 0; i < kFronds; ++i) {
            At(mesh, crown, random.Range(0.75f, 0.95f), 360.0f * float(i) / kFronds,
               [&] { Frond(mesh, Shade(leaves, i % 2 ? 1 : 0.88f)); });
        }
    });
}

void Rock(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float radius, Color color) {
    At(mesh, foot, radius, random.Range(0, 360), [&] {
        const Vec3 lean{0.15f, 1, 0};
        // The profile begins below the ground, which hides the missing bottom.
        mesh.Lathe(kZero, lean, {{-0.2f, 1, color}, {0.5f, 0.9f, color}, {0.95f, 0.45f, color}}, 5, Omit::Bottom);
    });
}

void Parasol(MeshBuilder& mesh, Vec3 foot, float radius, Color stripe) {
    constexpr int kPanels = 8;
    // Half the side of an octagon whose sides are 1 from its centre, about 0.414. Panels turned by
    // 45 degrees then meet at their corners.
    const float halfEdge = std::tan(kPi / kPanels);
    mesh.Cylinder(foot, foot + kUp * (radius * 1.8f), 0.04f, 3, kCanvas, Omit::Ends);
    for (int i = 0; i < kPanels; ++i) {
        At(mesh, foot, radius, 360.0f * float(i) / kPanels, [&] {
            mesh.Triangle(kUp * 2.0f, {-halfEdge, 1.55f, 1}, {halfEdge, 1.55f, 1}, i % 2 ? stripe : kCanvas);
        });
    }
}

void Lantern(MeshBuilder& mesh, Vec3 foot, float height, Color iron) {
    // The rows only rise in order when `height` is above 1.1, since the post's upper end is at
    // height - 0.6 and its foot ends at 0.5.
    mesh.Lathe(foot, kUp,
               {{0, 0.15f, iron},
                {0.5f, 0.06f, iron},
                {height - 0.6f, 0.05f, iron},
                {height - 0.22f, 0.26f, kLamplight},
                {height, 0, iron}},
               4, Omit::Ends);
}

void Flag(MeshBuilder& mesh, Vec3 foot, float height, Color color) {
    const Vec3 top = foot + kUp * height;
    mesh.Cylinder(foot, top, 0.05f, 3, kCanvas, Omit::Ends);
    // The pennant grows with the pole: on one 5 high it reaches 1.8 out and takes up 1.2 of the
    // pole.
    mesh.Triangle(top, top + Vec3(0.36f, -0.13f, 0) * height, top - kUp * (0.24f * height), color);
}

}  // namespace Props
