/*
 * Draws a cobbled street between lawns, with pastel houses, blossoming trees and an iron lattice
 * tower as its monument. Small helpers build single props, and the functions named in kBoulevard
 * at the end compose them into the ground, the road, the roadside plots and the distant scenery.
 * Roadside places its props at positive x only, since its caller mirrors a second plot onto the
 * other side. Variation comes from the random stream passed in, so adding or moving a draw changes
 * whatever is drawn later in the same mesh.
 */
#include "content/scenery/Landscape.h"
#include "content/scenery/Props.h"

using namespace Props;
using namespace Landscape;

namespace {

constexpr Color kSky = Color::Hex(0x4FA9F5);
constexpr Color kFog = Color::Hex(0xD9EEFB);
constexpr Color kCobble = Color::Hex(0xBDB3B0);
constexpr Color kStone = Color::Hex(0xF1E4CC);
constexpr Color kLawn = Color::Hex(0x7FCB55);
constexpr Color kHedge = Color::Hex(0x3FA24D);
constexpr Color kBlossom = Color::Hex(0xFFA6CB);
constexpr Color kSlate = Color::Hex(0x5F7399);
constexpr Color kLampIron = Color::Hex(0x2F5049);
constexpr Color kTowerIron = Color::Hex(0x8A5A3E);
constexpr Color kAwning = Color::Hex(0xF0566B);
constexpr Color kWater = Color::Hex(0x6FD2F2);

// Road bed, kerb and lawn meet at x 4.7. Road sets its kerb stones on the same line, so the values
// have to change together.
void Ground(MeshBuilder& mesh) {
    Roadbed(mesh, Shade(kCobble, 0.9f));
    Kerbs(mesh, 4.7f, kStone);
    Strips(mesh, 4.7f, kWorldEdge, 0, kLawn);
}

void Road(MeshBuilder& mesh, RandomStream& random) {
    Paving(mesh, random, {1.6f, 1}, 0.07f, kCobble, 0.035f);
    KerbStones(mesh, 4.7f, 4, Shade(kStone, 0.93f));
}

Color AnyFacade(RandomStream& random) {
    return AnyOf(random, {Color::Hex(0xFFE6B0), Color::Hex(0xFFCF9E), Color::Hex(0xFFD0C4), Color::Hex(0xFFF0CE)});
}

void MansardRoof(MeshBuilder& mesh, Vec3 foot, Vec2 size, float height) {
    mesh.TaperedBox(foot, size + 0.2f, foot + kUp * height, size - height, kSlate, kUnseenFaces);
}

void Townhouse(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    const Vec3 size{3.4f, random.Chance(0.5f) ? 3.5f : 4.6f, 4.2f};
    const Color facade = AnyFacade(random);
    Building(mesh, random, foot, size, facade, {{0.45f, 0.7f}, {1.05f, 1.1f}, Color::Hex(0x6C9CCB)});
    const Vec3 eaves = foot + kUp * size.y;
    MansardRoof(mesh, eaves, {size.x, size.z}, 1);
    for (const float x : {-0.7f, 0.7f}) Block(mesh, eaves + Vec3(x, 0, -1.9f), {0.5f, 0.65f, 0.5f}, facade);
    // The chimney starts 1 above the eaves, on the flat top of the roof, so this follows the
    // height given to MansardRoof.
    Block(mesh, eaves + Vec3(-0.5f, 1, 0.8f), {0.4f, 0.5f, 0.7f}, Color::Hex(0xD98562));
}

void ShadedTree(MeshBuilder& mesh, RandomStream& random, Vec3 foot, Color leaves) {
    // A darker lawn colour stands in for the shadow, so it only blends in where the tree grows on
    // the lawn.
    Patch(mesh, foot + kUp * kPaintY, {0.85f, 0.85f}, Shade(kLawn, 0.84f));
    RoundTree(mesh, random, foot, random.Range(2.7f, 3.3f), leaves);
}

void FlowerBed(MeshBuilder& mesh, RandomStream& random, Vec3 foot) {
    Block(mesh, foot, {0.8f, 0.4f, 2.8f}, kHedge);
    const Color petals = AnyOf(random, {Color::Hex(0xFFE35C), kBlossom, Color::Hex(0xC79BFF)});
    for (int i = 0; i < 7; ++i) {
        // Seven blossoms zigzag along the bed from z -1.11 to 1.11, just above the hedge's top at
        // 0.4. Numbers 0, 3 and 6 are white, the others share one colour.
        const Vec3 place{i % 2 ? 0.17f : -0.17f, 0.43f, float(i - 3) * 0.37f};
        Patch(mesh, foot + place, {0.15f, 0.15f}, i % 3 ? petals : kWhite, 5);
    }
}

void Fountain(MeshBuilder& mesh, Vec3 foot) {
    // The rings trace the outline in order: up the outside of the basin, over its rim, in across
    // the water to the stem, out to the upper bowl and up to the tip of the jet.
    mesh.Lathe(foot, kUp,
               {{0, 1.3f, kStone},
                {0.45f, 1.3f, kStone},
                {0.45f, 1.1f, kStone},
                {0.4f, 0.15f, kWater},
                {1.1f, 0.15f, kStone},
                {1.25f, 0.6f, kStone},
                {1.3f, 0.12f, kWater},
                {2, 0, kWhite}},
               8, Omit::Ends);
}

void Roadside(MeshBuilder& mesh, int plot, RandomStream& random) {
    Lantern(mesh, {4.4f, kKerbY, 0.2f}, 2.4f, kLampIron);
    ShadedTree(mesh, random, {5.8f, 0, 2.4f}, kBlossom);
    // Plots repeat in threes: 0 has a flower bed and houses, 1 has café tables and houses, 2 has a
    // flower bed and a fountain garden without houses.
    if (plot % 3 == 1) {
        mesh.Floor({6, kPavingY, 7}, {2.6f, 4.6f}, Shade(kStone, 0.96f));
        for (const float z : {5.9f, 8.2f}) {
            Parasol(mesh, {5.7f, 0, z}, 0.8f, kAwning);
            mesh.Cone({5.7f, 0, z}, {5.7f, 0.55f, z}, 0.05f, 0.42f, 6, kWhite, Omit::Bottom);
        }
    } else {
        FlowerBed(mesh, random, {5.3f, 0, 6.6f});
    }
    if (plot % 3 == 2) {
        Fountain(mesh, {7.5f, 0, 6.5f});
        ShadedTree(mesh, random, {9, 0, 2.5f}, kHedge);
        ShadedTree(mesh, random, {10.5f, 0, 7.5f}, Color::Hex(0x62BE4E));
    } else {
        // The walls are 4.2 deep and stand 4.4 apart, and the roofs are 4.4 deep, so the roofs
        // just meet over the gap.
        for (const float z : {2.7f, 7.1f}) Townhouse(mesh, random, {9, 0, z});
    }
    RoundTree(mesh, random, {random.Range(13, 16), 0, random.Range(2, 8)}, 4.5f, kHedge);
}

void Horizon(MeshBuilder& mesh, RandomStream& random) {
    // The hills stand behind the houses and so take more haze in the backdrop: at the peaks about
    // 0.51 at z 124, against 0.35 at z 98.
    Across(random, 30, 0, [&](float x) { Hill(mesh, {x, 0, 124}, {30, random.Range(7, 12), 12}, kHedge); });
    Across(random, 5, 9, [&](float x) {
        const Vec3 foot{x, 0, random.Range(92, 104)}, size{4.6f, random.Range(3, 5.5f), 4};
        Block(mesh, foot, size, AnyFacade(random));
        MansardRoof(mesh, foot + kUp * size.y, {size.x, size.z}, 1.4f);
    });
    for (const float x : {-24.0f, 29.0f}) {
        mesh.Lathe({x, 0, 106}, kUp,
                   {{0, 2.6f, kStone}, {7, 2.6f, kStone}, {8.8f, 2.2f, kSlate}, {10, 0.5f, kSlate}, {12, 0, kSlate}}, 8,
                   Omit::Ends);
    }
}

void Balloon(MeshBuilder& mesh, Vec3 position, float scale, Color color) {
    At(mesh, position, scale, 0, [&] {
        const Color dark = Shade(color, 0.88f);
        mesh.Lathe(kZero, kUp,
                   {{0.5f, 0.25f, dark},
                    {1.4f, 0.9f, dark},
                    {1.8f, 1.03f, kWhite},
                    {2.3f, 0.96f, color},
                    {2.75f, 0.6f, color},
                    {2.95f, 0, color}},
                   10, Omit::Ends);
        mesh.Wall(kUp * 0.15f, {0.4f, 0.32f}, -1, kTowerIron);
    });
}

void Heavens(MeshBuilder& mesh, RandomStream& random) {
    Clouds(mesh, random, kWhite, kFog);
    Balloon(mesh, {-19, 10.5f, 88}, 1.8f, Color::Hex(0xFF8FA3));
    Balloon(mesh, {27, 5.5f, 86}, 1.3f, Color::Hex(0xFFD25E));
}

// One of the tower's four like faces: two braced legs that meet in one braced shaft, with an arch between them.
void LatticeFace(MeshBuilder& mesh) {
    struct Storey {
        float y, outer, inner;
    };
    // Outer and inner are distances from the tower's axis to the two edges of a leg. An inner of
    // 0, from y 6.2 up, means that the legs have joined.
    constexpr Storey kStoreys[] = {{0, 3.4f, 2.1f},      {1.3f, 2.55f, 1.5f}, {2.6f, 1.9f, 1},
                                   {3.8f, 1.38f, 0.62f}, {5, 1, 0.3f},        {6.2f, 0.72f, 0},
                                   {7.4f, 0.52f, 0},     {8.6f, 0.36f, 0},    {9.8f, 0.24f, 0}};
    const auto bar = [&](Vec3 from, Vec3 to, float radius) {
        mesh.Cylinder(from, to, radius, 3, kTowerIron, Omit::Ends);
    };
    // The corner lies on the diagonal, where two faces meet. Each face draws only its own
    // right-hand corner, and the four turns in LatticeTower supply all four.
    const auto outer = [](const Storey& storey) { return Vec3(storey.outer, storey.y, -storey.outer); };
    const auto inner = [](const Storey& storey) { return Vec3(storey.inner, storey.y, -storey.outer); };
    const auto onArch = [](int i) {
        const float angle = kPi / 8 * float(i), y = 0.4f + 1.7f * std::sin(angle);
        // Steps 0 to 4 climb a quarter turn from the foot at x 1.9 to the crown at x 0, y 2.1. The
        // z follows the inward lean of the lower storeys, so the arch stays in the face.
        return Vec3(1.9f * std::cos(angle), y, -3.35f + 0.58f * y);
    };

    for (std::size_t i = 1; i < std::size(kStoreys); ++i) {
        const Storey &low = kStoreys[i - 1], &high = kStoreys[i];
        bar(outer(low), outer(high), 0.17f);
        mesh.BothSides([&] {
            // Once the legs have joined, this bar and its mirror image would coincide on the
            // centre line.
            if (low.inner > 0) bar(inner(low), inner(high), 0.13f);
            bar(inner(low), outer(high), 0.075f);
            bar(outer(low), inner(high), 0.075f);
        });
    }
    mesh.BothSides([&] {
        for (int i = 0; i < 4; ++i) bar(onArch(i), onArch(i + 1), 0.14f);
    });
}

void LatticeTower(MeshBuilder& mesh, RandomStream&) {
    At(mesh, {0, 0.24f, 3}, 0.73f, 0, [&] {
        for (const float yaw : {0, 90, 180, 270}) At(mesh, kZero, 1, yaw, [&] { LatticeFace(mesh); });
        // Each deck is slightly wider than the lattice at its height, so these widths depend on
        // kStoreys.
        const Vec2 decks[] = {{2.4f, 4.3f}, {4.85f, 2.5f}, {9.6f, 0.9f}};  // height and width
        for (const Vec2& deck : decks) {
            Block(mesh, kUp * deck.x, {deck.y, 0.3f, deck.y}, Color::Hex(0xE2B25C));
            Block(mesh, kUp * (deck.x + 0.3f), {deck.y - 0.15f, 0.16f, deck.y - 0.15f}, kTowerIron);
        }
        mesh.Cone(kUp * 10.0f, kUp * 11.2f, 0.25f, 0, 4, kTowerIron, Omit::Ends);
    });
}

void Grounds(MeshBuilder& mesh, RandomStream& random) {
    Plaza(mesh, {5.8f, 5.2f}, kStone, Color::Hex(0xE6D0A8));
    mesh.BothSides([&] {
        Flag(mesh, {3.9f, 0.2f, 0.4f}, 2.4f, kAwning);
        for (const Vec3& foot : {Vec3(6.4f, 0, 0), Vec3(7.6f, 0, 3.5f), Vec3(7.2f, 0, 7.5f)}) {
            ShadedTree(mesh, random, foot, kBlossom);
        }
        for (const float z : {14, 19, 28}) Townhouse(mesh, random, {10, 0, z});
        for (const float z : {12, 18, 25}) ShadedTree(mesh, random, {5.8f, 0, z}, kHedge);
    });
}

}  // namespace

const Environment Environments::kBoulevard{
    .skyColor = kSky,
    .fogColor = kFog,
    .ground = Ground,
    .road = Road,
    .roadside = Roadside,
    .horizon = Horizon,
    .heavens = Heavens,
    .monument = LatticeTower,
    .grounds = Grounds,
};
