/*
 * Builds the meshes of a horned, winged monster and its axe, and gathers them into one shape with
 * the pivots that join them. Each limb is modelled with its joint at the origin and hangs down
 * from there, so that turning the joint swings it. MeshOf builds each mesh once, on first use.
 */
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/monsters/MonsterShape.h"

using namespace ModelColors;

namespace {

constexpr Color kHide = Color::Hex(0xEE2450);

constexpr Color kArmour = Color::Hex(0x3A2552);
constexpr Color kMembrane = Color::Hex(0x8E3CC8);

// Two cones end to end.
void AddHorn(MeshBuilder& m, Vec3 root, Vec3 bend, Vec3 tip, float radius) {
    m.Cone(root, bend, radius, radius * 0.8f, 5, kBone, Omit::Ends);
    m.Sphere(bend, Vec3{radius * 0.85f}, kBone, 5, 3);
    m.Cone(bend, tip, radius * 0.8f, 0, 5, kBone, Omit::Ends);
}

// The membrane is a fan from the wrist along kEdge, which ends back at the root, so 6 points give
// 5 triangles. Each is added in both windings to be seen from either side. Fingers run to points
// 0, 2 and 4.
void AddWing(MeshBuilder& m) {
    constexpr Vec3 kRoot{0.4f, 1.4f, -0.5f}, kWrist{1.7f, 3, -0.9f};
    constexpr Vec3 kEdge[] = {{3.1f, 2.3f, -0.8f}, {2.4f, 1.9f, -1},    {2.6f, 1, -0.8f},
                              {1.85f, 1.25f, -1},  {1.5f, 0.5f, -0.8f}, kRoot};
    m.Cone(kRoot, kWrist, 0.16f, 0.13f, 4, kArmour);
    m.Cone(kWrist, kWrist + Vec3{-0.05f, 0.5f, 0}, 0.14f, 0, 4, kBone);
    for (std::size_t i = 0; i + 1 < std::size(kEdge); ++i) {
        m.Triangle(kWrist, kEdge[i], kEdge[i + 1], kMembrane);
        m.Triangle(kWrist, kEdge[i + 1], kEdge[i], kMembrane);
        if (i % 2 == 0) m.Cone(kWrist, kEdge[i], 0.11f, 0.03f, 3, kArmour, Omit::Ends);
    }
}

void AddBody(MeshBuilder& m) {
    m.With({.scale = {1, 1, 0.68f}}, [&] {
        // A band takes the colour of its upper ring, so the two rings of radius 0.76 make an
        // upright gold belt from 0.1 to 0.32.
        m.Lathe(kZero, kUp,
                {{-0.45f, 1.08f, kArmour},
                 {0.1f, 0.76f, kArmour},
                 {0.32f, 0.76f, kGold},
                 {1.45f, 1.25f, kHide},
                 {1.9f, 0.7f, kHide}},
                8);
    });
    m.Lathe({0, 1.05f, 0.72f}, kForward, {{0, 0.36f, kGold}, {0.12f, 0.24f, kGold}, {0.24f, 0, kMembrane}}, 6,
            Omit::Bottom);
    m.BothSides([&] {
        m.Beam({0.6f, 1.55f, 0.72f}, {0, 1.05f, 0.7f}, 0.22f, kArmour);
        AddWing(m);
    });
}

void AddHead(MeshBuilder& m) {
    m.TaperedBox({0, -0.05f, 0.1f}, {0.8f, 0.8f}, {0, 1, 0}, {1.15f, 1}, kHide);
    // The face stands at z 0.5 from bottom to top (0.1 + 0.4, then 0 + 0.5). The mouth lies 0.01
    // before it, so the two don't flicker.
    m.Wall({0, 0.2f, 0.51f}, {0.6f, 0.2f}, 1, kInk);
    m.Cone({0, 0.02f, 0.36f}, {0, -0.5f, 0.62f}, 0.2f, 0, 4, kArmour, Omit::Ends);
    m.BothSides([&] {
        AddGlaringEye(m, {0.26f, 0.6f, 0.5f}, kGold, kArmour);
        m.Cone({0.18f, 0.31f, 0.53f}, {0.18f, 0.04f, 0.56f}, 0.08f, 0, 4, kBone, Omit::Ends);
        AddHorn(m, {0.4f, 0.8f, 0}, {1, 1.08f, 0.05f}, {0.85f, 1.9f, 0.2f}, 0.26f);
    });
}

void AddArm(MeshBuilder& m) {
    m.Lathe(kZero, kUp, {{-0.3f, 0.6f, kGold}, {-0.18f, 0.6f, kGold}, {0.25f, 0.48f, kArmour}, {0.45f, 0, kArmour}}, 6);
    // The repeated 0.9 makes a flat ledge from radius 0.3 out to 0.42, the rim of the cuff.
    m.Lathe(kZero, -kUp, {{0, 0.4f, kHide}, {0.9f, 0.3f, kHide}, {0.9f, 0.42f, kGold}, {1.4f, 0.3f, kArmour}}, 6);
    m.Sphere({0, -1.62f, 0}, Vec3{0.38f}, kHide);
}

void AddAxe(MeshBuilder& m) {
    m.Cylinder({0, -0.8f, 0}, {0, 2.5f, 0}, 0.11f, 5, kDarkWood);
    m.Cone({0, 2.5f, 0}, {0, 3, 0}, 0.16f, 0, 4, kGold);
    m.BothSides([&] {
        // A quarter turn lays the blade, built upright, out sideways, and BothSides mirrors it
        // into a double axe.
        m.With({.position = {0, 2.05f, 0}, .rotation = Euler({0, 0, -90})}, [&] {
            m.TaperedBox(kZero, {0.4f, 0.26f}, {0, 0.6f, 0}, {1.2f, 0.14f}, kSteel, Omit::Ends);
            m.TaperedBox({0, 0.6f, 0}, {1.2f, 0.14f}, {0, 0.86f, 0}, {0.7f, 0}, kWhite, Omit::Ends);
        });
    });
}

void AddLeg(MeshBuilder& m) {
    m.Lathe(kZero, kUp, {{-1.5f, 0.46f, kArmour}, {-1.1f, 0.28f, kArmour}, {-0.7f, 0.4f, kHide}, {0, 0.3f, kHide}}, 6,
            Omit::Top);
}

}  // namespace

// The hand is the centre of the arm's ball, 1.62 down, and the hip is as high as the leg is long,
// 1.5. Change them together with those meshes.
MonsterShape DemonShape() {
    return {
        .name = "Demon",
        .body = MeshOf<AddBody>(),
        .head = MeshOf<AddHead>(),
        .arm = MeshOf<AddArm>(),
        .leg = MeshOf<AddLeg>(),
        .weapon = &MeshOf<AddAxe>(),
        .hip = {0.5f, 1.5f, 0},
        .neck = {0, 1.85f, 0.22f},
        .shoulder = {1.3f, 1.5f, 0},
        .hand = {0, -1.62f, 0},
    };
}
