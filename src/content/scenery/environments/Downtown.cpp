/*
 * Draws a city street at night, with shops, parked cars, street lamps and a group of stepped
 * towers as the monument. There are no light sources here: kDowntown sets isNight, and the mesh
 * code then lights fully each vertex with a colour channel at 255. The choice of colours therefore
 * decides what glows, and darkening a neon colour with Shade switches it off. Pools of lamplight
 * are painted on the ground as blended patches. Roadside furnishes one plot at positive x, while
 * Skyline and Grounds reuse the same building props.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x141447);
constexpr Color kFog = Color::Hex(0x57479E);
constexpr Color kAsphalt = Color::Hex(0x434866);
constexpr Color kPavement = Color::Hex(0x7477A3);
constexpr Color kRoadPaint = Color::Hex(0xD5D8EE);
// Its strongest channel is 250, so a cab is shaded at night like any other paint, unlike the
// lamplight and neon colours below.
constexpr Color kCabYellow = Color::Hex(0xFAC533);
constexpr Color kLamplight = Color::Hex(0xFFE98F);
constexpr Color kLampWash = Color::Hex(0xFFD2C4);
constexpr Color kDarkGlass = Color::Hex(0x262A55);
constexpr Color kNeonPink = Color::Hex(0xFF5CC0);
constexpr Color kNeonCyan = Color::Hex(0x4DF0FF);

constexpr Windows kWindows{{0.5f, 0.55f}, {0.95f, 1.05f}, kLamplight, kDarkGlass, 0.35f};

void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, kAsphalt);
    Strips(mesh, 3.6f, 3.72f, kPaintY, kRoadPaint);
    Kerbs(mesh, 4.25f, Shade(kPavement, 1.3f));
    // The raised pavement ends at x 7, where the ground drops to 0. The shop fronts at x 6.7 stand
    // over that step.
    Strips(mesh, 4.25f, 7, kKerbY, kPavement);
    Strips(mesh, 7, kWorldEdge, 0, Shade(kAsphalt, 0.85f));
}

void Road(MeshBuilder& mesh, RandomStream&) {
    mesh.BothSides([&] {
        Dashes(mesh, 0.12f, {0.11f, 2}, 3, kCabYellow);
        // The joints run from x 4.25 to 6.99, the width of the pavement in Ground, and lie just
        // above it.
        Along(8, [&](float z) { mesh.Floor({5.62f, kKerbY + kPavingY, z}, {2.74f, 0.06f}, Shade(kPavement, 0.85f)); });
    });
}

Color AnyWall(RandomStream& random) {
    // No wall colour has a channel at 255, so walls stay dark at night while their lit windows
    // glow.
    return AnyOf(random, {Color::Hex(0x4A55A8), Color::Hex(0x6C4BA3), Color::Hex(0x35699E), Color::Hex(0x8A4C8C)});
}

Color AnyNeon(RandomStream& random) { return AnyOf(random, {kNeonPink, kNeonCyan, Color::Hex(0x8CFF7A)}); }

void StreetLamp(MeshBuilder& mesh, float z) {
    // Two pools on the road and one on the pavement imitate the light. Each blends the colour of
    // the surface beneath it with the lamp's, the smaller road pool more strongly, and that one
    // lies higher so that it shows on top of the larger.
    Patch(mesh, {3.3f, kPavingY / 2, z}, {1.9f, 2.1f}, Lerp(kAsphalt, kLampWash, 0.07f), 18);
    Patch(mesh, {3.3f, kPavingY, z}, {1.2f, 1.35f}, Lerp(kAsphalt, kLampWash, 0.16f), 18);
    Patch(mesh, {4.9f, kKerbY + kPaintY, z}, {0.65f, 1.1f}, Lerp(kPavement, kLampWash, 0.25f), 10);
    const Vec3 foot{4.6f, kKerbY, z}, top{4.6f, 2.7f, z};
    mesh.Cone(foot, top, 0.1f, 0.06f, 4, kDarkGlass, Omit::Ends);
    mesh.Sphere(top, kOne * 0.27f, Color::Hex(0xFFFAD0), 6, 3);
}

void Car(MeshBuilder& mesh, Vec3 foot, Color paint) {
    At(mesh, foot, 1, 0, [&] {
        // One cylinder makes a pair of wheels: at 1.2 long it sticks out 0.05 on both sides of the
        // body, which hides the rest.
        for (const float z : {-0.7f, 0.7f}) mesh.Cylinder({-0.6f, 0.22f, z}, {0.6f, 0.22f, z}, 0.24f, 6, kDarkGlass);
        Block(mesh, kUp * 0.2f, {1.1f, 0.42f, 2.3f}, paint);
        mesh.TaperedBox(kUp * 0.62f, {1, 1.4f}, kUp * 1.0f, {0.85f, 0.9f}, Color::Hex(0x9FE4FF), kUnseenFaces);
        Block(mesh, kUp * 1.0f, {0.88f, 0.05f, 0.94f}, paint);
        // The headlights sit 0.01 in front of the body's end at z -1.15, so the car faces the
        // viewer.
        mesh.BothSides([&] { mesh.Wall({0.36f, 0.46f, -1.16f}, {0.24f, 0.15f}, -1, kWhite); });
    });
}

void NeonSign(MeshBuilder& mesh, Vec3 centre, Color neon) {
    mesh.Wall(centre, {0.8f, 1.9f}, -1, neon);
    // The panel and the discs each step 0.02 closer to the viewer. The panel is smaller than the
    // neon behind it and leaves a glowing border 0.09 wide.
    mesh.Wall(centre - kForward * 0.02f, {0.62f, 1.72f}, -1, kDarkGlass);
    for (const float y : {-0.52f, 0.0f, 0.52f}) Disc(mesh, centre + Vec3(0, y, -0.04f), 0.21f, neon, y == 0 ? 4 : 6);
}

void Shop(MeshBuilder& mesh, RandomStream& random, float z) {
    const Vec3 foot{8.3f, 0, z}, size{3.2f, random.Range(3.4f, 6.4f), 4.1f};
    const Color wall = AnyWall(random), neon = AnyNeon(random);
    Building(mesh, random, foot, size, wall, kWindows);
    const Vec3 roof = foot + kUp * size.y;
    Block(mesh, roof, {size.x + 0.14f, 0.14f, size.z + 0.14f}, neon);
    // This covers the neon slab except for a rim, which remains as a glowing outline of the roof.
    mesh.Floor(roof + kUp * 0.15f, {size.x - 0.15f, size.z - 0.15f}, Shade(wall, 0.7f));
    Block(mesh, roof + Vec3(0.2f, 0.15f, 0.5f), {1, 0.6f, 1.2f}, kPavement);
    // The awning slopes from the wall at x 6.7 out to 6.1. Shading takes the neon below 255, so it
    // does not glow.
    mesh.Quad({6.1f, 1.2f, z - 1.4f}, {6.1f, 1.2f, z + 1.4f}, {6.7f, 1.55f, z + 1.4f}, {6.7f, 1.55f, z - 1.4f},
              Shade(neon, 0.85f));
    if (random.Chance(0.6f)) NeonSign(mesh, {6.28f, 2.6f, z - 1.9f}, AnyNeon(random));
}

void HalfCrossing(MeshBuilder& mesh) {
    // Four stripes, at x 0.7, 1.5, 2.3 and 3.1, which stay inside the edge line at 3.6.
    for (float x = 0.7f; x < 3.4f; x += 0.8f) {
        mesh.Floor({x, kPaintY, 6.7f}, {0.45f, 1.8f}, Lerp(kAsphalt, kRoadPaint, 0.6f));
    }
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    StreetLamp(mesh, 2.5f);
    for (const float z : {2.5f, 7.5f}) Shop(mesh, random, z);
    Building(mesh, random, {13, 0, 5}, {3.8f, random.Range(6, 9), 4}, AnyWall(random),
             {{3, 0.4f}, {4, 1.1f}, kNeonCyan, kDarkGlass, 0.5f});
    if (plot % 3 == 2) {
        RoundTree(mesh, random, {5.2f, kKerbY, 7}, 2.2f, Color::Hex(0x2FA088));
    } else {
        Car(mesh, {5.1f, kKerbY, 7}, plot % 3 == 0 ? kCabYellow : AnyOf(random, {Color::Hex(0xE0569E), kRoadPaint}));
    }
    // The plot across the road is a different one, so plot 0 has to lay both halves of the
    // crossing itself.
    if (plot == 0) mesh.BothSides([&] { HalfCrossing(mesh); });
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    Across(random, 6, 0, [&](float x) { Block(mesh, {x, 0, 122}, {6, random.Range(6, 15), 3}, kDarkGlass); });
    Across(random, 5.5f, 11, [&](float x) {
        const Vec3 foot{x, 0, random.Range(92, 104)}, size{4, random.Range(6, 14), 3};
        Block(mesh, foot, size, Shade(AnyWall(random), 0.6f));
        // Windows go down from 1 below the roof and stop above y 2, near the hazy foot. A tower 8
        // high gets four, at 7, 5.5, 4 and 2.5.
        for (float y = size.y - 1; y > 2; y -= 1.5f) {
            mesh.Wall(foot + Vec3(random.Range(-1.2f, 1.2f), y, -1.6f), {0.9f, 0.6f}, -1, kLamplight);
        }
    });
}

void Heavens(MeshBuilder& mesh, RandomStream& random) {
    const Vec3 moon{-26, 20, 150};
    Glow(mesh, moon, 3.8f, Color::Hex(0xFFF6D6), Lerp(kFog, kSky, 0.4f));
    // The z of a crater is its radius, not a position.
    for (const Vec3& crater : {Vec3(-1.3f, 1, 0.8f), Vec3(1.2f, -1.1f, 1), Vec3(1.3f, 1.6f, 0.5f)}) {
        Disc(mesh, moon + Vec3(crater.x, crater.y, -0.5f), crater.z, Color::Hex(0xEBDDB8), 8);
    }
    Across(random, 1.6f, 0, [&](float x) {
        Disc(mesh, {x, random.Range(12, 52), 155}, random.Range(0.2f, 0.45f), Color::Hex(0xE8E4FF), 4);
    });
}

// Storeys that step in toward a lit crown and a mast.
void SteppedTower(MeshBuilder& mesh, RandomStream& random, Vec3 foot, Vec2 size, Color wall, Color crown) {
    constexpr Windows kOffices{{0.3f, 0.36f}, {0.52f, 0.62f}, kLamplight, kDarkGlass, 0.25f};
    const Vec2 tiers[] = {{1, 0.5f}, {0.76f, 0.22f}, {0.5f, 0.1f}};  // shares of the width and of the height
    for (const Vec2& tier : tiers) {
        const Vec3 block = Vec3(size.x, size.y, size.x) * Vec3(tier.x, tier.y, tier.x);
        Building(mesh, random, foot, block, wall, kOffices);
        // The foot is this function's own copy and climbs with each tier. The tiers use 0.82 of
        // the height and the mast 0.2 more, so a size of 7.9 ends about 8.06 above the foot.
        foot.y += block.y;
        Block(mesh, foot, {block.x + 0.1f, 0.1f, block.z + 0.1f}, crown);
        mesh.Floor(foot + kUp * 0.11f, Vec2(block.x - 0.1f), wall);
    }
    mesh.Lathe(foot, kUp, {{0, size.x * 0.22f, crown}, {size.y * 0.07f, 0.1f, crown}, {size.y * 0.2f, 0, kWhite}}, 4,
               Omit::Ends);
}

void Skyline(MeshBuilder& mesh, RandomStream& random) {
    SteppedTower(mesh, random, {0, 0.2f, 4}, {3, 7.9f}, Color::Hex(0x6F7FE0), kLamplight);
    SteppedTower(mesh, random, {-3.5f, 0.2f, 5.5f}, {2.6f, 6.8f}, Color::Hex(0x9A5CCB), kNeonPink);
    SteppedTower(mesh, random, {3.6f, 0.2f, 5}, {2.7f, 6.1f}, Color::Hex(0x3C8FCB), kNeonCyan);
    const Windows ribbons{{2, 0.24f}, {3, 0.6f}, kNeonCyan, kLamplight, 0.4f};
    // The y is the height of the block; all four stand on the ground.
    for (const Vec3& block : {Vec3(-6.3f, 4.4f, 7), Vec3(6.4f, 5, 7.5f), Vec3(-4.4f, 2.6f, 2), Vec3(4.5f, 2, 2)}) {
        Building(mesh, random, {block.x, 0, block.z}, {2.2f, block.y, 2}, AnyWall(random), ribbons);
    }
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    Plaza(mesh, {8.5f, 6.4f}, kNeonPink, kPavement);
    mesh.BothSides([&] {
        Lantern(mesh, {2.2f, 0.24f, -0.6f}, 2, kDarkGlass);
        // Shop fixes its own x, so the whole row is shifted: the fronts move from 6.7 to 9.1 and
        // make room for the plaza.
        At(mesh, kRight * 2.4f, 1, 0, [&] {
            for (const float z : {6, 14, 22}) Shop(mesh, random, z);
        });
    });
}

}  // namespace

const Environment Environments::kDowntown{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = Skyline,
    .grounds = Grounds,
    .isNight = true,
};
