/*
 * Builds a resort setting of palms, pools and glass towers, published as the kResort record. The
 * functions stored there append to the MeshBuilder they receive and take their variation from the
 * RandomStream passed in. GlassDrum is the shared piece: it makes the roadside towers, the violet
 * ones in Grounds and all of the monument except its spire. Several heights and centres are
 * repeated as plain numbers between functions, such as the pool's water level and the monument's
 * centre, and have to be changed together.
 */
#include <vector>

#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x8A5FD8);
constexpr Color kFog = Color::Hex(0xFFBE9E);
constexpr Color kAsphalt = Color::Hex(0x8C7F9C);
constexpr Color kMarble = Color::Hex(0xFFEDE0);
constexpr Color kTerrace = Color::Hex(0xF2B9A0);
constexpr Color kGold = Color::Hex(0xF7BE45);
constexpr Color kPool = Color::Hex(0x2FD3DB);
constexpr Color kGlass = Color::Hex(0x3FA9CF);
constexpr Color kVioletGlass = Color::Hex(0x8D78D8);
constexpr Color kSteel = Color::Hex(0xE2F0FA);
constexpr Color kFronds = Color::Hex(0x23A878);
constexpr Color kMagenta = Color::Hex(0xEE5FA7);

void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, kAsphalt);
    Strips(mesh, 3.62f, 3.76f, kPaintY, kGold);
    Kerbs(mesh, 4.45f, kMarble);
    // The green verge and the terrace share the height 0, so they meet at 5.9 instead of
    // overlapping.
    Strips(mesh, 4.45f, 5.9f, 0, Color::Hex(0x5FC48A));
    Strips(mesh, 5.9f, kWorldEdge, 0, kTerrace);
}

void Road(MeshBuilder& mesh, RandomStream&) {
    KerbStones(mesh, 4.45f, 4, kMagenta);
    mesh.BothSides([&] {
        Dashes(mesh, 1.25f, {0.14f, 1.7f}, 3, Lerp(kAsphalt, kMarble, 0.8f));
        Along(2, [&](float z) {
            // A slanted slab: its edge at x 0 runs from z to z + 2.5, and its edge at 3.6 lies 2
            // further back. The two halves share the edge at x 0 and join there as a chevron.
            mesh.Quad({0, kPavingY, z}, {0, kPavingY, z + 2.5f}, {3.6f, kPavingY, z + 0.5f}, {3.6f, kPavingY, z - 2},
                      Shade(kAsphalt, 1.05f));
        });
    });
}

void Pool(MeshBuilder& mesh, Vec3 centre, Vec2 size) {
    Block(mesh, centre, {size.x + 0.5f, 0.14f, size.y + 0.5f}, kMarble);
    // The water lies 0.01 above the top of the marble block, so the two surfaces don't coincide.
    // The extra 0.5 in the block's size leaves a rim of 0.25 on each side.
    mesh.Floor(centre + kUp * 0.15f, size, kPool);
}

void WaterJet(MeshBuilder& mesh, Vec3 foot, float height) {
    constexpr Color kSpray = Color::Hex(0xDDFBFF);
    Patch(mesh, foot + kUp * 0.02f, {0.45f, 0.45f}, kSpray, 6);
    // The jet widens up to 85% of its height and then closes to a point. At 1.8 high it is widest
    // at 1.53.
    mesh.Lathe(foot, kUp, {{0, 0.05f, kSpray}, {height * 0.85f, 0.2f, kSpray}, {height, 0, kWhite}}, 4, Omit::Ends);
}

// Round storeys of glass between thin white floors.
void GlassDrum(MeshBuilder& mesh, Vec3 foot, float radius, float height, float storey, Color glass) {
    std::vector<MeshBuilder::Ring> rings{{0, radius, kSteel}};
    // The storey height is only a wish: the count is rounded down and the storeys stretch to fill
    // the height exactly. A height of 7 with storeys of 1.1 gives 6 storeys of about 1.17. A drum
    // lower than one storey still gets one, which also keeps the division below from being by
    // zero. The storey itself must be above zero.
    const int storeys = std::max(int(height / storey), 1);
    for (int i = 1; i <= storeys; ++i) {
        const float top = height * float(i) / float(storeys);
        // The top fifth of the nominal storey is left for the steel band that ends it.
        rings.push_back({top - storey * 0.2f, radius, glass});
        rings.push_back({top, radius, kSteel});
    }
    mesh.Lathe(foot, kUp, rings, 7, Omit::Bottom);
}

void Pavilion(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    Building(mesh, random, foot, {3, 2, 3}, kMarble, {{0.45f, 1.2f}, {0.9f, 1.9f}, Color::Hex(0x7A58A8)});
    // The dome starts on top of the 2 high walls. Its widest ring, 1.25, stays within their half
    // width of 1.5.
    mesh.Lathe(foot + kUp * 2.0f, kUp,
               {{0, 1, kGold}, {0.55f, 1.25f, kGold}, {1.2f, 0.9f, kGold}, {1.6f, 0.2f, kGold}, {2.2f, 0, kGold}}, 8,
               Omit::Ends);
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    Along(2, [&](float z) {
        Palm(mesh, random, {5.35f, 0, z}, 3.1f, kFronds);
        // Set 2.4 back from each palm so that the two don't share a spot on the verge.
        Rock(mesh, random, {5.1f, 0, z - 2.4f}, 0.42f, kMagenta);
    });
    switch (plot % 3) {
        case 0:
            Pool(mesh, {7.8f, 0, 5}, {2.6f, 8});
            // The jets rise from 0.15, the level at which Pool lays its water.
            for (const float z : {2.5f, 5.0f, 7.5f}) WaterJet(mesh, {7.6f, 0.15f, z}, 1.8f);
            return GlassDrum(mesh, {12, 0, 5}, 1.9f, 7, 1.1f, kGlass);
        case 1:
            Pavilion(mesh, random, {8.4f, 0, 6.5f});
            Parasol(mesh, {7, 0, 2}, 0.8f, kMagenta);
            return Pool(mesh, {11, 0, 2}, {5, 2.6f});
        default:
            Pool(mesh, {8.2f, 0, 2.2f}, {3.4f, 3});
            GlassDrum(mesh, {8.6f, 0, 7}, 1.6f, 4.4f, 1.1f, kGlass);
            GlassDrum(mesh, {11, 0, 8}, 1.4f, 6.6f, 1.1f, kVioletGlass);
    }
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    Across(random, 22, 0, [&](float x) { Hill(mesh, {x, 0, 124}, {24, random.Range(3, 6), 8}, Color::Hex(0xC8608E)); });
    Across(random, 4.6f, 10, [&](float x) {
        const Color color = AnyOf(random, {Color::Hex(0x7C55B8), Color::Hex(0xA060B8), Color::Hex(0x5E6CC4)});
        const float height = random.Range(4, 11), radius = random.Range(1.2f, 2);
        // Half the towers end in a long spire and half in a blunt cap. The tip adds to the drawn
        // height, so a tower of 8 ends at 11.5 or 8.8.
        const float tip = random.Chance(0.5f) ? 3.5f : 0.8f;
        mesh.Lathe({x, 0, random.Range(94, 112)}, kUp,
                   {{0, radius, color}, {height, radius * 0.85f, color}, {height + tip, 0, color}}, 5, Omit::Ends);
    });
}

void Heavens(MeshBuilder& mesh, RandomStream& random) {
    // Placed beyond the hills at z 124, so they stand in front of it.
    Glow(mesh, {-33, 9, 160}, 8, Color::Hex(0xFFF0B0), kFog);
    Clouds(mesh, random, Color::Hex(0xFFC4CC), Color::Hex(0xFFE0B8));
}

// Three wings that step back in turn, in a spiral up to the spire.
void Needle(MeshBuilder& mesh, RandomStream&) {
    constexpr int kSetbacks = 9;
    At(mesh, {0, 0.24f, 3.2f}, 0.73f, 0, [&] {
        for (int i = 0; i < kSetbacks; ++i) {
            // Integer division puts the drums in three tiers of three, with reaches of 1.9, 1.24
            // and 0.58.
            const float reach = 1.9f - 0.66f * float(i / 3);
            // The angles repeat after three steps, at 60, 180 and 300 degrees, so drums 0, 3 and 6
            // form one wing. Each drum stands on the ground and is 0.7 taller than the one before,
            // up to 7.1, which makes the spiral.
            const Vec3 foot = Euler({0, 60 + 120 * float(i), 0}) * kForward * reach;
            GlassDrum(mesh, foot, 0.66f - 0.06f * float(i / 3), 1.5f + 0.7f * float(i), 0.75f,
                      Shade(kGlass, 0.95f + 0.03f * float(i)));
        }
        // The core rises to 8.2, above the tallest wing, and the spire starts at that same height.
        GlassDrum(mesh, kZero, 0.48f, 8.2f, 0.75f, Shade(kGlass, 1.2f));
        mesh.Lathe(
            kUp * 8.2f, kUp,
            {{0, 0.3f, kSteel}, {0.9f, 0.27f, kSteel}, {0.9f, 0.17f, kGold}, {1.6f, 0.14f, kGold}, {3.2f, 0, kSteel}},
            6, Omit::Ends);
    });
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    Plaza(mesh, {5.8f, 5.2f}, kMarble, kPool);
    // The plinth shares its centre, z 3.2, with Needle. Its top at 0.34 is above Needle's base at
    // 0.24, so the feet of the drums are sunk into it.
    mesh.Cylinder({0, 0, 3.2f}, {0, 0.34f, 3.2f}, 2.6f, 14, kMarble, Omit::Bottom);
    // The walkway runs from z -1.9 to 1.5, into the plinth, and stays 0.02 lower so that their
    // tops don't coincide.
    Block(mesh, kForward * -0.2f, {1.8f, 0.32f, 3.4f}, kMarble);
    mesh.BothSides([&] {
        for (const float angle : {28, 52, 76, 100}) {
            // The jets stand on a circle of 3.9 around the plinth, starting 28 degrees off the
            // front to leave the walkway free. They grow towards the back, from 1.76 to 3.2.
            WaterJet(mesh, Vec3(0, 0.24f, 3.2f) - Euler({0, angle, 0}) * kForward * 3.9f, 1.2f + angle / 50);
        }
        for (const Vec3& foot : {Vec3(5.9f, 0, -0.5f), Vec3(7.2f, 0, 4), Vec3(5.4f, 0, 11), Vec3(5.4f, 0, 17)}) {
            Palm(mesh, random, foot, 3.3f, kFronds);
        }
        Pavilion(mesh, random, {9.4f, 0, 10});
        for (const float z : {18, 28}) GlassDrum(mesh, {random.Range(9, 12), 0, z}, 1.6f, 5.5f, 1.1f, kVioletGlass);
    });
}

}  // namespace

const Environment Environments::kResort{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = Needle,
    .grounds = Grounds,
};
