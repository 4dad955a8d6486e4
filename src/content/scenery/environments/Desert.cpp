/*
 * Draws a slab road through sand, lined with obelisks, palms, ruins and camps, with pyramids
 * behind a gateway as the monument. The functions named in kDesert at the end are the entry
 * points, and the others are props that they share. Roadside furnishes one plot at positive x and
 * picks its main scene by the plot number. The heavens and the pyramids use no dice, yet they
 * accept a random stream because designs are called through one common signature.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x35BCD8);
constexpr Color kFog = Color::Hex(0xFFEBB8);
constexpr Color kSand = Color::Hex(0xF4C45E);
constexpr Color kSlab = Color::Hex(0xE3C596);
constexpr Color kSandstone = Color::Hex(0xF5D9A0);
constexpr Color kRedRock = Color::Hex(0xD58A4E);
constexpr Color kFarRange = Color::Hex(0xC98A9A);
constexpr Color kTurquoise = Color::Hex(0x2BBDB8);
constexpr Color kGold = Color::Hex(0xFFD23C);
constexpr Color kFronds = Color::Hex(0x4DB548);
constexpr Color kDoorway = Color::Hex(0x5C3A22);

// The kerb line at 4.45 is shared with the kerb stones in Road.
void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, Color::Hex(0xCFA970));
    Kerbs(mesh, 4.45f, kSandstone);
    Strips(mesh, 4.45f, kWorldEdge, 0, kSand);
}

void Road(MeshBuilder& mesh, RandomStream& random) {
    Paving(mesh, random, {8.0f / 3, 5.0f / 3}, 0.09f, kSlab, 0.035f);
    KerbStones(mesh, 4.45f, 5, kTurquoise);
    Along(2, [&](float z) { Patch(mesh, {0, kPaintY, z}, {0.42f, 0.62f}, Color::Hex(0xD2A468), 4); });
}

void Obelisk(MeshBuilder& mesh, Vec3 foot, float height) {
    // Modelled 4 high and scaled as a whole, so a taller obelisk is also thicker: height 2.8 gives
    // a base 0.7 wide, height 3.6 one of 0.9.
    At(mesh, foot, height / 4, 0, [&] {
        Block(mesh, kZero, {1, 0.35f, 1}, kRedRock);
        mesh.Lathe(kZero, kUp,
                   {{0.35f, 0.5f, kSandstone},
                    {2.7f, 0.37f, kSandstone},
                    {2.95f, 0.36f, kTurquoise},
                    {3.45f, 0.33f, kSandstone},
                    {4, 0, kGold}},
                   4, Omit::Ends);
    });
}

void Column(MeshBuilder& mesh, Vec3 foot, float height) {
    // The capital is measured down from the top and the base up from the foot. The height must
    // stay above 0.95, or the rings cross; at 2.6 they lie at 0, 0.35, 2, 2.25 and 2.6.
    mesh.Lathe(foot, kUp,
               {{0, 0.45f, kRedRock},
                {0.35f, 0.36f, kRedRock},
                {height - 0.6f, 0.33f, kSandstone},
                {height - 0.35f, 0.33f, kTurquoise},
                {height, 0.52f, kSandstone}},
               6, Omit::Bottom);
}

void Ruin(MeshBuilder& mesh, RandomStream& random) {
    for (const float z : {2.5f, 4.7f}) Column(mesh, {6, 0, z}, 2.6f);
    // The beam rests on both columns, so its y equals their height of 2.6, and its length of 3.3
    // overshoots them at either end.
    Block(mesh, {6, 2.6f, 3.6f}, {0.9f, 0.45f, 3.3f}, kSandstone);
    mesh.Cylinder({6, 0, 6.9f}, {6, 1.1f, 6.9f}, 0.36f, 6, kSandstone, Omit::Bottom);
    // A fallen drum, sunk slightly into the sand because its radius of 0.36 exceeds its height of
    // 0.3. It keeps both ends, as they are in view.
    mesh.Cylinder({6.6f, 0.3f, 8.2f}, {8, 0.3f, 7.5f}, 0.36f, 6, kSandstone);
    Rock(mesh, random, {7.6f, 0, 3.5f}, 0.5f, kSandstone);
}

void ShadedPalm(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    Patch(mesh, foot + kUp * kPavingY, {0.9f, 0.9f}, Shade(kSand, 0.9f));
    Palm(mesh, random, foot, random.Range(2.9f, 4), kFronds);
}

void Oasis(MeshBuilder& mesh, RandomStream& random) {
    Patch(mesh, {7.2f, kPavingY, 5}, {2.5f, 3.7f}, Color::Hex(0x9CCF52), 10);
    // The water lies on the grass, at a different height so that the two surfaces do not share a
    // plane.
    Patch(mesh, {7.2f, kPaintY, 5}, {1.8f, 2.8f}, Color::Hex(0x3CCBE0), 10);
    for (const Vec3& foot : {Vec3(5.7f, 0, 8), Vec3(8.6f, 0, 8.4f), Vec3(9.3f, 0, 3)}) {
        Palm(mesh, random, foot, random.Range(3, 4.2f), kFronds);
    }
}

void Camel(MeshBuilder& mesh, Vec3 foot, float yaw) {
    constexpr Color kHide = Color::Hex(0xC98B4B);
    // The camel faces positive z in its own space. Camp's yaw of -130 therefore turns its head
    // back toward smaller z.
    At(mesh, foot, 1, yaw, [&] {
        for (const float z : {-0.45f, 0.45f}) {
            mesh.BothSides([&] { mesh.Cone({0.2f, 0, z}, {0.18f, 1, z}, 0.08f, 0.15f, 3, kHide, Omit::Ends); });
        }
        mesh.Sphere({0, 1.15f, 0}, {0.42f, 0.4f, 0.85f}, kHide);
        mesh.Cone({0, 1.25f, 0}, {0, 1.85f, 0}, 0.5f, 0.18f, 6, Color::Hex(0xD9486B), Omit::Bottom);
        mesh.Cone({0, 1.1f, 0.65f}, {0, 1.95f, 1.05f}, 0.22f, 0.14f, 4, kHide, Omit::Ends);
        mesh.Box({0, 2, 1.2f}, {0.28f, 0.28f, 0.58f}, kHide, Omit::Bottom);
    });
}

void Camp(MeshBuilder& mesh) {
    Camel(mesh, {6, 0, 3}, -130);
    GableRoof(mesh, {7.6f, 0, 7}, {3, 1.9f, 2.6f}, Color::Hex(0xFFF4DE), kDoorway);
    mesh.Floor({7.6f, kPaintY, 4.9f}, {1.3f, 1.4f}, kTurquoise);
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    Hill(mesh, {random.Range(13, 15), 0, 5}, {4.5f, random.Range(1.5f, 2.8f), 5.5f}, Shade(kSand, 0.98f));
    for (int i = 0; i < 2; ++i) {
        Rock(mesh, random, {random.Range(4.9f, 5.3f), 0, random.Range(0, 10)}, random.Range(0.15f, 0.32f), kRedRock);
    }
    // Obelisks and palms alternate along the road at nearly the same spot.
    if (plot % 2 == 0) Obelisk(mesh, {5.3f, 0, 0.6f}, 2.8f);
    if (plot % 2 == 1) ShadedPalm(mesh, random, {5.7f, 0, 0.6f});
    // Most cases leave the function from here, so anything that every plot needs has to be drawn
    // before the switch.
    switch (plot) {
        case 0:
        case 4: return Oasis(mesh, random);
        case 1:
        case 3: return Ruin(mesh, random);
        case 2: return Camp(mesh);
        default:
            Rock(mesh, random, {8, 0, 5}, 1.9f, kRedRock);
            Rock(mesh, random, {6.4f, 0, 3.8f}, 0.9f, kRedRock);
            ShadedPalm(mesh, random, {5.9f, 0, 7});
    }
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    // These ridges stay below the 9 at which the backdrop's haze reaches its peak value, so even
    // their tops look soft: a dune 6 high at z 94 keeps about 0.48.
    Across(random, 24, 0, [&](float x) { Hill(mesh, {x, 0, 124}, {26, random.Range(3, 6), 12}, kFarRange); });
    Across(random, 17, 27, [&](float x) {
        Hill(mesh, {x, 0, random.Range(94, 104)}, {16, random.Range(3.5f, 6), 9}, Color::Hex(0xF0A840));
    });
}

void Heavens(MeshBuilder& mesh, RandomStream&) { Glow(mesh, {-29, 19, 150}, 4.5f, Color::Hex(0xFFFDE8), kFog); }

// In courses of stone under a golden cap, with a corner toward the camera so that one face is in shadow.
void Pyramid(MeshBuilder& mesh, Vec3 foot, float height, int courses) {
    // The shape is built 1 high and then scaled, so sizeAt takes a share of the height and gives a
    // width of 1.3 at the foot and 0 at the tip.
    At(mesh, foot, height, 35, [&] {
        const auto sizeAt = [](float y) { return Vec2(1.3f * (1 - y)); };
        for (int i = 0; i < courses; ++i) {
            const float low = float(i) / float(courses), high = float(i + 1) / float(courses);
            const Color stone = i % 2 ? Color::Hex(0xF2B65A) : Color::Hex(0xE8A548);
            const bool isCap = i >= courses - 2;
            // Below the cap, a course ends 0.026 wider than the next begins, which leaves a narrow
            // ledge all round. For the pyramid 8.1 high that is about 0.1 on each side. The two
            // cap courses are flush and run to a point.
            mesh.TaperedBox(kUp * low, sizeAt(low), kUp * high, sizeAt(isCap ? high : high - 0.02f),
                            isCap ? kGold : stone, Omit::Bottom);
        }
    });
}

void Pyramids(MeshBuilder& mesh, RandomStream&) {
    Pyramid(mesh, {0, 0, 8.8f}, 8.1f, 11);
    Pyramid(mesh, {-9.5f, 0, 14}, 6.6f, 9);
    Pyramid(mesh, {9, 0, 11}, 5, 8);

    mesh.BothSides([&] {
        mesh.TaperedBox({1.45f, 0, 1.2f}, {1.6f, 1.4f}, {1.35f, 2.7f, 1.2f}, {1.1f, 1}, kSandstone, kUnseenFaces);
        Block(mesh, {1.35f, 2.7f, 1.2f}, {1.3f, 0.25f, 1.2f}, kTurquoise);
    });
    // The gateway is layered toward the viewer: the dark door front at z 0.9, the lintel at 0.7
    // and the gold disc at 0.68. The lintel also overlaps the top of the door by 0.1.
    Block(mesh, {0, 0, 1.9f}, {1.8f, 1.8f, 2}, kDoorway);
    Block(mesh, {0, 1.7f, 1.8f}, {1.9f, 0.6f, 2.2f}, kSandstone);
    Disc(mesh, {0, 2, 0.68f}, 0.24f, kGold, 8);
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    Plaza(mesh, {5.5f, 3.5f}, kTurquoise, kSandstone);
    mesh.BothSides([&] {
        Obelisk(mesh, {3.7f, 0.24f, 0.4f}, 3.6f);
        ShadedPalm(mesh, random, {6.4f, 0, 0.5f});
        ShadedPalm(mesh, random, {8.4f, 0, 3});
    });
}

}  // namespace

const Environment Environments::kDesert{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = Pyramids,
    .grounds = Grounds,
};
