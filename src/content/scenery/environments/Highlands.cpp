/*
 * Builds a snowy mountain setting from coloured primitives and publishes it as one Environment
 * record. The record holds the two colours and the functions that outside code can reach; the rest
 * stays inside the unnamed namespace. Those functions append shapes to the MeshBuilder they are
 * given, and share small builders such as Fir and Snowman. Nothing is remembered between calls,
 * but the varied parts draw from the RandomStream passed in, so adding or removing a draw shifts
 * the values that later draws receive.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x6C9CEB);
constexpr Color kFog = Color::Hex(0xDCE4FA);
constexpr Color kSnow = Color::Hex(0xF0F5FC);
constexpr Color kSnowShadow = Color::Hex(0xC9DAF2);
constexpr Color kRoad = Color::Hex(0x9AA6B6);
constexpr Color kIce = Color::Hex(0x8EDCF2);
constexpr Color kNeedles = Color::Hex(0x1F8268);
constexpr Color kCliff = Color::Hex(0x73809F);
constexpr Color kLogs = Color::Hex(0x9A5E38);
constexpr Color kBridgeIron = Color::Hex(0xF2553A);
constexpr Color kMasonry = Color::Hex(0xD2BFAE);
constexpr Color kLamplight = Color::Hex(0xFFD866);
constexpr Color kCoal = Color::Hex(0x2E3345);

// The Resort setting defines a Ground with the same signature; the unnamed namespace keeps the two
// from clashing at link time.
void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, kRoad);
    for (const float x : {1.0f, 2.5f}) Strips(mesh, x, x + 0.5f, kPavingY, Shade(kRoad, 0.95f));
    Kerbs(mesh, 4.4f, kSnow);
    // The snow begins at 4.4, the same x as the kerbs. Move one without the other and they no
    // longer meet.
    Strips(mesh, 4.4f, kWorldEdge, 0, Shade(kSnow, 0.97f));
}

void Road(MeshBuilder& mesh, RandomStream& random) {
    // The centre line lies at x 0, so it stays outside BothSides, which would lay it twice.
    Dashes(mesh, 0, {0.16f, 1.7f}, 3, kSnow);
    mesh.BothSides([&] {
        Along(6, [&](float z) {
            Patch(mesh, {4, kPaintY, z}, {random.Range(0.25f, 0.7f), random.Range(0.9f, 1.3f)}, Shade(kSnow, 0.97f),
                  10);
        });
        Along(4, [&](float z) {
            // One draw scales both sides of the patch, which keeps its 2:3 proportion: 0.25 gives
            // 0.2 by 0.3. The drifts above draw width and length separately.
            Patch(mesh, {random.Range(0.6f, 3), kPaintY, z + random.Range(-0.8f, 0.8f)},
                  Vec2(0.8f, 1.2f) * random.Range(0.15f, 0.4f), Shade(kRoad, 1.1f), 7);
        });
    });
}

void Fir(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height) {
    const Color needles = Shade(kNeedles, random.Range(0.9f, 1.2f));
    // The tree is modelled 3.6 high, so dividing by 3.6 turns the wanted height into a scale: 4.5
    // gives 1.25. Keep the divisor equal to the tip of the last cone.
    At(mesh, foot, height / 3.6f, random.Range(0, 360), [&] {
        Patch(mesh, kUp * kPavingY, {1.2f, 1.2f}, kSnowShadow, 6);
        mesh.Cylinder(kZero, kUp * 0.6f, 0.16f, 3, kLogs, Omit::Ends);
        mesh.Cone(kUp * 0.5f, kUp * 1.6f, 1.1f, 0.5f, 6, needles, Omit::Ends);
        // Each tier starts 0.1 below the top of the one beneath it, which hides the open ends left
        // by Omit::Ends.
        mesh.Cone(kUp * 1.5f, kUp * 2.5f, 0.85f, 0.33f, 6, Shade(needles, 1.12f), Omit::Ends);
        mesh.Cone(kUp * 2.4f, kUp * 3.6f, 0.58f, 0, 6, kSnow, Omit::Ends);
    });
}

void Cabin(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    Building(mesh, random, foot, {2.6f, 1.5f, 3}, kLogs, {{0.55f, 0.55f}, {1.2f, 1.2f}, kLamplight});
    // The roof rests on the 1.5 high walls and is larger than their 2.6 by 3 plan, so it overhangs
    // them. Its ridge comes to 2.9.
    GableRoof(mesh, foot + kUp * 1.5f, {3.3f, 1.4f, 3.3f}, kSnow, kBridgeIron);
    // Starts inside the roof at 2 and ends at 3.1, just above the ridge.
    Block(mesh, foot + Vec3(-0.7f, 2, 0.6f), {0.45f, 1.1f, 0.45f}, kCliff);
}

void Snowman(MeshBuilder& mesh, Vec3 foot) {
    At(mesh, foot, 1, 20, [&] {
        Patch(mesh, kUp * kPavingY, {0.75f, 0.75f}, kSnowShadow);
        mesh.Sphere(kUp * 0.45f, kOne * 0.58f, kWhite, 7, 4);
        mesh.Sphere(kUp * 1.22f, kOne * 0.4f, kWhite, 7, 4);
        mesh.Cylinder(kUp * 0.86f, kUp * 1.0f, 0.4f, 6, kBridgeIron, Omit::Bottom);
        mesh.Lathe(kUp * 1.52f, kUp, {{0, 0.38f, kCoal}, {0.04f, 0.23f, kCoal}, {0.4f, 0.25f, kCoal}}, 6, Omit::Bottom);
        mesh.Cone({0, 1.2f, -0.3f}, {0, 1.2f, -0.75f}, 0.09f, 0, 3, Color::Hex(0xFF8A24), Omit::Ends);
        // The eyes sit about 0.416 from the centre of the head, whose radius is 0.4, so they clear
        // its surface instead of sinking into it.
        mesh.BothSides([&] { mesh.Wall({0.13f, 1.33f, -0.38f}, {0.08f, 0.08f}, -1, kCoal); });
    });
}

void Fence(MeshBuilder& mesh) {
    for (const float z : {1.0f, 3.0f, 5.0f}) Block(mesh, {4.65f, 0, z}, {0.18f, 0.85f, 0.18f}, kLogs);
    // The rails are centred on the middle post and 4.5 long, from z 0.75 to 5.25, so they run a
    // little past the outer posts at 1 and 5.
    for (const float y : {0.32f, 0.62f}) Block(mesh, {4.65f, y, 3}, {0.08f, 0.12f, 4.5f}, Shade(kLogs, 1.15f));
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    Fence(mesh);
    Rock(mesh, random, {5, 0, 7}, random.Range(0.3f, 0.5f), kCliff);
    Fir(mesh, random, {5.8f, 0, 9}, random.Range(2.6f, 3.4f));
    Along(3, [&](float z) { Fir(mesh, random, {random.Range(9.8f, 14), 0, z}, random.Range(4, 6)); });
    // The fence, rock and firs above appear on every plot; only the centrepiece changes, in a
    // cycle of three. Plot 4 leaves remainder 1 and gets the ice and the snowman.
    switch (plot % 3) {
        case 0: return Cabin(mesh, random, {7.4f, 0, 4});
        case 1:
            Patch(mesh, {7.6f, kPavingY, 4.6f}, {1.9f, 2.9f}, kSnowShadow, 9);
            // Smaller than the patch beneath and laid at paint height instead of paving height, so
            // the snow shows around the ice as a rim.
            Patch(mesh, {7.6f, kPaintY, 4.6f}, {1.6f, 2.6f}, kIce, 9);
            return Snowman(mesh, {5.5f, 0, 2});
        default: Fir(mesh, random, {6.1f, 0, 2}, 3.6f); Fir(mesh, random, {7.8f, 0, 5.5f}, 4.6f);
    }
}

void Peak(MeshBuilder& mesh, RandomStream& random, Vec3 foot, float height) {
    // The profile is one unit high, so the height serves directly as the scale. At 20 the foot is
    // 22 in radius and starts 2 below the ground, which leaves no gap under the mountain.
    At(mesh, foot, height, random.Range(0, 360), [&] {
        const Vec3 lean{0.08f, 1, 0};
        mesh.Lathe(kZero, lean, {{-0.1f, 1.1f, kCliff}, {0.6f, 0.37f, Color::Hex(0x566AA8)}, {1, 0, kWhite}}, 6,
                   Omit::Ends);
    });
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    // The three rows get lower as they come nearer: peaks of 14 to 22, then 8 to 12, then trees of
    // 3 to 5. This lets the far rows show above the near ones.
    Across(random, 17, 2, [&](float x) { Peak(mesh, random, {x, 0, random.Range(116, 126)}, random.Range(14, 22)); });
    Across(random, 15, 18, [&](float x) { Peak(mesh, random, {x, 0, 102}, random.Range(8, 12)); });
    Across(random, 2.2f, 7, [&](float x) {
        // Drawn once and kept, because both ends of the cone need the same z.
        const Vec3 foot{x, 0, random.Range(84, 90)};
        mesh.Cone(foot, foot + kUp * random.Range(3, 5), 1.3f, 0, 4, kNeedles, Omit::Ends);
    });
}

void Heavens(MeshBuilder& mesh, RandomStream& random) { Clouds(mesh, random, kWhite, kFog); }

// Half of one side of the bridge: two arches braced together, with the deck hung from them.
void ArchTruss(MeshBuilder& mesh, float z) {
    constexpr int kBays = 6;
    constexpr float kHalfSpan = 6.4f, kDeckY = 4.4f;
    const auto arch = [&](int bay, float crown, float springing) {
        // Without the conversion to float this would be an integer division, and each bay before
        // the last would land at 0.
        const float share = float(bay) / kBays;
        // Squaring the share gives a parabola that is flat at the crown and steep at the foot. For
        // bay 3 of the lower arch the share is 0.5, so x is 3.2 and y is 8.2 - 7 * 0.25 = 6.45.
        return Vec3(kHalfSpan * share, Lerp(crown, springing, share * share), z);
    };
    const auto lower = [&](int bay) { return arch(bay, 8.2f, 1.2f); };
    const auto upper = [&](int bay) { return arch(bay, 9.5f, 4.8f); };
    const auto girder = [&](Vec3 from, Vec3 to, float thickness) {
        mesh.Beam(from, to, thickness, kBridgeIron, Omit::Ends);
    };
    for (int bay = 0; bay < kBays; ++bay) {
        girder(lower(bay), lower(bay + 1), 0.34f);
        girder(upper(bay), upper(bay + 1), 0.3f);
        girder(upper(bay + 1), lower(bay), 0.14f);
        // The hanger ends at the deck or at the lower arch, whichever is lower. At bay 4 the arch
        // is at about 5.09, so the hanger passes it to reach 4.4; at bay 5 the arch is already
        // down at 3.34 and the hanger stops there.
        girder(upper(bay), {upper(bay).x, std::min(kDeckY, lower(bay).y), z}, 0.13f);
    }
}

// Modelled with the rails at y 0 and the engine towards negative x. The second puff of smoke is
// larger, higher and further back, which makes the train seem to move that way.
void Train(MeshBuilder& mesh, RandomStream& random) {
    mesh.Cylinder({-3.6f, 0.6f, 0}, {-2.2f, 0.6f, 0}, 0.42f, 8, kCoal);
    mesh.Cone({-3.2f, 0.9f, 0}, {-3.2f, 1.5f, 0}, 0.13f, 0.24f, 6, kCoal);
    mesh.Sphere({-2.9f, 1.95f, 0}, kOne * 0.3f, kWhite);
    mesh.Sphere({-2.2f, 2.4f, 0}, kOne * 0.45f, kWhite);
    const Windows windows{{0.36f, 0.36f}, {0.58f, 0.7f}, kLamplight};
    Building(mesh, random, {-1.8f, 0.15f, 0}, {0.9f, 1.25f, 1}, kCoal, windows);
    for (const float x : {-0.1f, 2.1f}) {
        Building(mesh, random, {x, 0.15f, 0}, {2, 1, 1}, kNeedles, windows);
        Block(mesh, {x, 1.15f, 0}, {2.1f, 0.14f, 1.1f}, kSnow);
    }
}

void IronBridge(MeshBuilder& mesh, RandomStream& random) {
    // Everything inside is in bridge units and shrinks by 0.82, so the deck of 22 comes out about
    // 18 long.
    At(mesh, kForward * 4.0f, 0.82f, 0, [&] {
        Block(mesh, kUp * 4.0f, {22, 0.5f, 2}, Shade(kBridgeIron, 0.75f));
        // Stands on top of the deck, 4.0 plus its thickness of 0.5. It is kept out of BothSides
        // because a train has a front and a back.
        At(mesh, kUp * 4.5f, 1, 0, [&] { Train(mesh, random); });
        mesh.BothSides([&] {
            for (const float z : {-1.1f, 1.1f}) ArchTruss(mesh, z);
            // The tower spans x 6.25 to 7.95 and so swallows the ends of the arches at 6.4.
            Building(mesh, random, {7.1f, 0, 0}, {1.7f, 6.4f, 2.9f}, kMasonry, {{0.4f, 0.9f}, {1.5f, 2}, kCoal});
            mesh.TaperedBox({7.1f, 6.4f, 0}, {2.1f, 3.3f}, {7.1f, 7.5f, 0}, {0, 1}, kSnow, Omit::Bottom);
            // The rock covers the end of the deck at x 11. Its top is kept, since the fir below
            // stands on it at 5.4.
            mesh.Lathe({12, 0, 0.5f}, kUp, {{0, 4.6f, kCliff}, {4.2f, 3.6f, kCliff}, {5.4f, 2.4f, kSnow}}, 7,
                       Omit::Bottom);
            Fir(mesh, random, {11.4f, 5.4f, 0.5f}, 3);
        });
    });
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    mesh.BothSides([&] {
        Fir(mesh, random, {7, 0, -0.8f}, 2.8f);
        Fir(mesh, random, {8.6f, 0, 0}, 3.6f);
        for (const float z : {8, 12, 16, 21}) Fir(mesh, random, {random.Range(5.6f, 8), 0, z}, random.Range(3, 4.5f));
    });
    Snowman(mesh, {5.1f, 0, -0.2f});
}

}  // namespace

// Designated initialisers must follow the order in which Environment declares its members, so
// entries can't be rearranged freely.
const Environment Environments::kHighlands{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = IronBridge,
    .grounds = Grounds,
};
