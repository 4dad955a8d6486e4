/*
 * Draws a plank pier over open sea, with boats, buoys and islets beside it and a torch-bearing
 * statue on an island as the monument. The sea lies at kSeaY, below the road, and whatever floats
 * or rises from it takes that as its foot. Boats are modelled with the waterline at y 0 and then
 * placed, scaled and turned as a whole. Roadside furnishes one plot at positive x, and kHarbour at
 * the end names the functions that serve as entry points.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x2D8CF0);
constexpr Color kFog = Color::Hex(0xB4F0F2);
constexpr Color kSea = Color::Hex(0x12A9D2);
constexpr Color kShallows = Color::Hex(0x56DCDC);
constexpr Color kFoam = Color::Hex(0xC8F6FA);
constexpr Color kPlank = Color::Hex(0xD3A671);
constexpr Color kTimber = Color::Hex(0x8F6240);
constexpr Color kPaint = Color::Hex(0xFAFAF4);
constexpr Color kSignalRed = Color::Hex(0xF2604E);
constexpr Color kNavy = Color::Hex(0x2B4A7E);
constexpr Color kGrass = Color::Hex(0x6CC75A);
constexpr Color kGranite = Color::Hex(0xDCCDB8);
constexpr Color kVerdigris = Color::Hex(0x4CCB9C);
constexpr Color kGold = Color::Hex(0xFFC92E);

constexpr float kSeaY = -0.7f;

void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, Shade(kPlank, 0.76f));
    Kerbs(mesh, 4.3f, kPaint);
    Strips(mesh, 4, 4.9f, kSeaY, Shade(kSea, 0.85f));
    Strips(mesh, 4.9f, kWorldEdge, kSeaY, kSea);
    // Carries the sea from z 124 to 204, on past the hills of the horizon at z 122.
    mesh.Floor({0, kSeaY, 164}, {4 * kWorldEdge, 80}, kSea);
}

void Road(MeshBuilder& mesh, RandomStream& random) { Paving(mesh, random, {16.0f / 3, 0.625f}, 0.05f, kPlank, 0.045f); }

void Railing(MeshBuilder& mesh) {
    Along(3, [&](float z) {
        // The posts rise from the sea, so their heights count from kSeaY: the painted cap begins
        // at y 0.7 and ends at 0.88.
        mesh.Lathe({4.35f, kSeaY, z}, kUp, {{0, 0.19f, kTimber}, {1.4f, 0.19f, kTimber}, {1.58f, 0.19f, kPaint}}, 5,
                   Omit::Bottom);
        for (const float way : {-1.0f, 1.0f}) {
            // Three posts share a stretch, so a sixth of its length is half the gap. Each post
            // sends a sagging rope both ways, and it meets its neighbour's at y 0.38, also across
            // the seam between two stretches.
            mesh.Cylinder({4.35f, 0.65f, z}, {4.35f, 0.38f, z + way * kStretchLength / 6}, 0.05f, 3,
                          Color::Hex(0xF4E2B4), Omit::Ends);
        }
    });
}

void Hull(MeshBuilder& mesh, Color color) {
    Patch(mesh, kUp * 0.03f, {0.95f, 1.9f}, kShallows);
    mesh.With({.scale = {0.7f, 1, 1.6f}}, [&] {
        // The outline goes up the outside, in over the rim and then across at 0.45 to the centre,
        // which closes the hull with a deck. Tug sets its cabin and funnel at that height.
        mesh.Lathe(kZero, kUp, {{0, 0.75f, color}, {0.5f, 1, color}, {0.5f, 0.8f, kPaint}, {0.45f, 0, kPlank}}, 7,
                   Omit::Ends);
    });
}

void Sailboat(MeshBuilder& mesh, Vec3 foot, float scale, float yaw, Color color) {
    At(mesh, foot, scale, yaw, [&] {
        Hull(mesh, color);
        mesh.Cylinder(kUp * 0.4f, kUp * 3.4f, 0.05f, 3, kTimber, Omit::Ends);
        // The sails lie in the plane x 0, so mirroring adds no second pair but gives each sail its
        // other face.
        mesh.BothSides([&] {
            mesh.Triangle({0, 0.85f, 0.08f}, {0, 3.3f, 0.08f}, {0, 0.85f, 1.5f}, Shade(kPaint, 1.1f));
            mesh.Triangle({0, 0.75f, -1.4f}, {0, 2.9f, -0.08f}, {0, 0.75f, -0.08f}, color);
        });
    });
}

void Tug(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    At(mesh, foot, 1.3f, 15, [&] {
        Hull(mesh, kNavy);
        Building(mesh, random, {0, 0.45f, -0.2f}, {0.8f, 0.7f, 1}, kPaint, {{0.22f, 0.25f}, {0.36f, 0.5f}, kNavy});
        mesh.Lathe({0, 0.45f, 0.6f}, kUp, {{0, 0.22f, kGold}, {1, 0.22f, kGold}, {1.25f, 0.22f, kNavy}}, 6,
                   Omit::Bottom);
    });
}

void Buoy(MeshBuilder& mesh, Vec3 foot, Color color) {
    Patch(mesh, foot + kUp * 0.03f, {0.6f, 0.6f}, kFoam);
    mesh.Lathe(foot, kUp, {{0, 0.42f, color}, {0.35f, 0.3f, color}, {0.7f, 0.18f, kPaint}, {1.15f, 0, color}}, 6,
               Omit::Ends);
}

void Islet(MeshBuilder& mesh, Vec3 foot, float radius) {
    constexpr Color kBeach = Color::Hex(0xFBE6AC);
    Patch(mesh, foot + kUp * 0.04f, Vec2(radius * 1.3f), kShallows, 10);
    // The top is 0.7 above the foot. An islet placed at kSeaY therefore ends at y 0, which is
    // where Roadside puts the lighthouse and the tree.
    mesh.Lathe(foot, kUp, {{0, radius, kBeach}, {0.35f, radius * 0.75f, kBeach}, {0.7f, radius * 0.55f, kGrass}}, 9,
               Omit::Bottom);
}

void Lighthouse(MeshBuilder& mesh, Vec3 foot) {
    // Two rings share the height 4.2 with different radii, which makes the flat underside of the
    // roof where it overhangs the lantern.
    mesh.Lathe(foot, kUp,
               {{0, 0.8f, kPaint},
                {0.9f, 0.72f, kPaint},
                {1.8f, 0.64f, kSignalRed},
                {2.7f, 0.56f, kPaint},
                {3.4f, 0.5f, kSignalRed},
                {3.5f, 0.75f, kNavy},
                {3.55f, 0.4f, kNavy},
                {4.2f, 0.4f, kGold},
                {4.2f, 0.58f, kNavy},
                {4.8f, 0, kSignalRed}},
               8, Omit::Ends);
}

void Ripples(MeshBuilder& mesh, RandomStream& random, int count) {
    Along(count, [&](float z) {
        const float share = random.Range(0, 1);
        // Squaring the share crowds the ripples toward the pier: they reach from x 5.2 to 16.2,
        // but a share of 0.5 already lands at 7.95. Listing kShallows twice favours it over foam.
        Patch(mesh, {5.2f + 11 * share * share, kSeaY + kPavingY, z}, {random.Range(0.3f, 0.8f), 0.09f},
              AnyOf(random, {kFoam, kShallows, kShallows}), 4);
    });
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    Railing(mesh);
    Ripples(mesh, random, 22);
    Lantern(mesh, {4.15f, kKerbY, 0}, 2.2f, kNavy);
    Buoy(mesh, {random.Range(5.3f, 5.8f), kSeaY, 0.8f}, plot % 2 ? kSignalRed : kGold);
    // An extra boat far out on even plots, beyond the islet or tug that plots 0, 2 and 4 place
    // closer in.
    if (plot % 2 == 0) Sailboat(mesh, {random.Range(11, 15), kSeaY, 2}, 1.2f, 70, kGold);
    switch (plot) {
        case 0: Islet(mesh, {7.8f, kSeaY, 5.5f}, 2.2f); return Lighthouse(mesh, {7.8f, 0, 5.5f});
        case 2: return Tug(mesh, random, {6.5f, kSeaY, 5.5f});
        case 4:
            Islet(mesh, {8, kSeaY, 5.5f}, 2.4f);
            // Raised by 0.2 because the beach slopes up here; the rock lies 1.86 from the centre
            // of an islet of radius 2.4.
            Rock(mesh, random, {6.5f, kSeaY + 0.2f, 4.4f}, 0.55f, kGranite);
            return RoundTree(mesh, random, {8, 0, 5.5f}, 3, kGrass);
        default:
            Sailboat(mesh, {random.Range(6.5f, 7.5f), kSeaY, 5.5f}, 1, random.Range(70, 100),
                     AnyOf(random, {kSignalRed, kGold, Color::Hex(0xFF9A3C)}));
    }
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    Across(random, 28, 22, [&](float x) { Hill(mesh, {x, kSeaY, 122}, {20, random.Range(4, 8), 8}, kGrass); });
    // Twelve blocks from x 14 to 42.6. Each is 2.8 wide at a spacing of 2.6, so they overlap and
    // leave no gaps from the front.
    for (float x = 14; x < 44; x += 2.6f) {
        // The tallest may reach 15 at x 26, and the limit drops by 0.5 per unit to either side. It
        // is 9 at the left end and 6.7 at the right, so it stays above the minimum of 4.
        const float height = random.Range(4, 15 - std::abs(x - 26) * 0.5f);
        Block(mesh, {x, kSeaY, random.Range(106, 114)}, {2.8f, height, 3},
              AnyOf(random, {Color::Hex(0x6F9FD8), Color::Hex(0x9DB9E0), kPaint}));
    }
    for (const float x : {-31.0f, -19.0f, -12.0f}) {
        Sailboat(mesh, {x, kSeaY, random.Range(88, 104)}, 1.5f, 80, kSignalRed);
    }
}

void Heavens(MeshBuilder& mesh, RandomStream& random) {
    Clouds(mesh, random, kWhite, Color::Hex(0xD8F3FB));
    for (const Vec3& gull : {Vec3(-14, 7, 84), Vec3(-23, 11, 84), Vec3(-20, 7.8f, 84)}) {
        At(mesh, gull, 1, 0, [&] {
            // One wing, mirrored into a pair that meets at the gull's centre.
            mesh.BothSides([&] { mesh.Quad({0.5f, 0.3f, 0}, kZero, {0.45f, 0.6f, 0}, {1.2f, 0.25f, 0}, kWhite); });
        });
    }
}

void Torch(MeshBuilder& mesh, Vec3 hand) {
    constexpr Color kFlame = Color::Hex(0xFF9A24);
    mesh.Lathe(hand, kUp, {{-0.4f, 0.1f, kGold}, {0.35f, 0.16f, kGold}, {0.55f, 0.46f, kGold}}, 6);
    // The flame starts at the height where the bowl ends, with a foot of 0.24 inside the bowl's
    // 0.46.
    mesh.Lathe(hand, kUp, {{0.55f, 0.24f, kFlame}, {0.85f, 0.38f, kFlame}, {1.55f, 0, Color::Hex(0xFFE04A)}}, 6,
               Omit::Ends);
}

void CrownedHead(MeshBuilder& mesh, Vec3 centre) {
    At(mesh, centre, 1, 0, [&] {
        mesh.Sphere(kZero, {0.56f, 0.64f, 0.56f}, Shade(kVerdigris, 1.12f), 8, 5);
        mesh.Cylinder(kUp * 0.26f, kUp * 0.5f, 0.6f, 8, Shade(kVerdigris, 0.88f), Omit::Bottom);
        // Seven rays fan out in steps of 26 degrees, from -78 to 78. Each starts 0.3 out along its
        // own direction, so the roots follow the curve of the band, and the small negative z tips
        // them forward.
        for (int i = -3; i <= 3; ++i) {
            const Vec3 ray = Euler({0, 0, 26.0f * float(i)}) * Vec3(0, 1, -0.1f);
            const Vec3 root = Vec3(0, 0.25f, -0.25f) + ray * 0.3f;
            mesh.Cone(root, root + ray * 0.95f, 0.17f, 0, 4, kVerdigris, Omit::Ends);
        }
        mesh.BothSides([&] { mesh.Wall({0.17f, 0, -0.53f}, {0.12f, 0.1f}, -1, Shade(kVerdigris, 0.5f)); });
    });
}

void TorchBearer(MeshBuilder& mesh) {
    const Color fold = Shade(kVerdigris, 0.86f);
    // Flattens the robe from front to back; the parts drawn after this block keep their full
    // depth.
    mesh.With({.scale = {1, 1, 0.8f}}, [&] {
        mesh.Lathe(kZero, kUp,
                   {{0, 1.25f, fold},
                    {0.5f, 1.1f, fold},
                    {2.5f, 0.8f, kVerdigris},
                    {3.5f, 0.95f, kVerdigris},
                    {3.95f, 0.3f, kVerdigris},
                    {4.2f, 0.26f, fold}},
                   10, Omit::Ends);
    });
    for (const float drop : {0.0f, 0.75f}) {
        // The second fold starts 0.75 lower and ends 0.975 lower, so it falls more steeply than
        // the first.
        mesh.Beam({0.7f, 3.5f - drop, -0.52f}, {-0.72f, 1.9f - drop * 1.3f, -0.6f}, 0.26f, fold);
    }
    // The head reaches down below the neck's open end at 4.2 and hides it.
    CrownedHead(mesh, kUp * 4.6f);

    // Shared by the raised arm and the torch, so that moving it keeps the two together.
    const Vec3 hand{-1.6f, 5.6f, -0.1f};
    mesh.Cone({-0.65f, 3.3f, 0}, hand, 0.45f, 0.2f, 6, kVerdigris);
    Torch(mesh, hand);
    mesh.Cone({0.8f, 3.5f, 0}, {1.3f, 2.3f, -0.3f}, 0.38f, 0.28f, 6, kVerdigris);
    mesh.With({{1.25f, 2.85f, -0.62f}, Euler({0, 0, -16})}, [&] {
        mesh.Box(kZero, {0.8f, 1.25f, 0.2f}, Shade(kVerdigris, 1.18f));
    });
}

void Statue(MeshBuilder& mesh, RandomStream& random) {
    At(mesh, {0, 0.24f, 2.8f}, 0.8f, 0, [&] {
        // Two square slabs, one turned by 45 degrees, form an eight-pointed base. The yaw also
        // lifts the second top from 0.8 to 0.845, so the two tops do not lie in one plane.
        for (const float yaw : {0, 45}) {
            At(mesh, kZero, 1, yaw, [&] {
                mesh.TaperedBox(kZero, Vec2(5.6f), kUp * (0.8f + yaw / 1000), Vec2(5.2f), Shade(kGranite, 0.92f),
                                Omit::Bottom);
            });
        }
        // From here each part starts where the one below ends: 0.8, 1.05, 2.2 and 2.55. A change
        // to one height has to be carried through to those above.
        Block(mesh, kUp * 0.8f, {3.4f, 0.25f, 3.4f}, kGranite);
        Building(mesh, random, kUp * 1.05f, {2.6f, 1.15f, 2.6f}, kGranite, {{0.3f, 0.6f}, {0.7f, 1.1f}, kTimber});
        Block(mesh, kUp * 2.2f, {3.1f, 0.35f, 3.1f}, Shade(kGranite, 1.06f));
        At(mesh, kUp * 2.55f, 1.02f, 0, [&] { TorchBearer(mesh); });
    });
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    Patch(mesh, {0, kSeaY + 0.05f, 3.4f}, {7.8f, 6.6f}, kShallows, 20);
    Plaza(mesh, {6.4f, 5.4f}, kGranite, kGrass);
    // The boardwalk ends here: behind the island it is covered with open sea.
    mesh.Floor({0, kKerbY + kPaintY, 59}, {9.4f, 110}, kSea);
    mesh.BothSides([&] {
        Flag(mesh, {2.9f, 0.24f, -0.5f}, 1.9f, kSignalRed);
        for (const Vec3& foot : {Vec3(5, 0.24f, 2.6f), Vec3(4.2f, 0.24f, 5.8f)}) {
            RoundTree(mesh, random, foot, 2.4f, Color::Hex(0x3FA24D));
        }
        Sailboat(mesh, {10, kSeaY, random.Range(6, 13)}, 1.1f, 85, kSignalRed);
        Sailboat(mesh, {random.Range(7, 12), kSeaY, random.Range(18, 30)}, 1.1f, 95, kGold);
        // Ripples covers the length of a single stretch, so two shifted calls spread it toward the
        // viewer and farther out.
        At(mesh, kForward * -8.0f, 1, 0, [&] { Ripples(mesh, random, 14); });
        At(mesh, kForward * 9.0f, 1, 0, [&] { Ripples(mesh, random, 22); });
    });
}

}  // namespace

const Environment Environments::kHarbour{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = Statue,
    .grounds = Grounds,
};
