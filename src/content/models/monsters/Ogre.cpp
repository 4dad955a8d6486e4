/*
 * Models the ogre as five meshes, each drawn about its own joint, and returns them with the
 * joints' offsets as a MonsterShape. The shape only refers to the meshes that MeshOf supplies.
 * Several measures in the drawings have to agree with those offsets, such as the fist with the
 * hand and the sole with the hip's height.
 */
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/monsters/MonsterShape.h"

using namespace ModelColors;

namespace {

constexpr Color kHide = Color::Hex(0xF5503C);
constexpr Color kBelly = Color::Hex(0xFFB07A);
constexpr Color kFur = Color::Hex(0x6B3A24);

void AddBody(MeshBuilder& m) {
    // Each row holds a distance along the axis and the radius there. The trunk swells to 1.42 at
    // height 1 and narrows to 0.6 at 2.25, just above the neck joint at 2.15.
    m.Lathe(kZero, kUp,
            {{-0.4f, 1.2f, kFur},
             {0.12f, 1.18f, kFur, kDarkWood},
             {0.36f, 1.3f, kInk},
             {1, 1.42f, kHide},
             {1.75f, 1.2f, kHide},
             {2.25f, 0.6f, kHide}},
            10);
    // The belly starts at z = 1, inside the trunk, so its missing bottom stays hidden.
    m.Lathe({0, 0.98f, 1}, kForward, {{0, 0.82f, kBelly}, {0.36f, 0.68f, kBelly}, {0.55f, 0.34f, kBelly}}, 8,
            Omit::Bottom);
    m.Box({0, 0.22f, 1.22f}, {0.55f, 0.4f, 0.16f}, kGold, Omit::Back);
}

void AddHead(MeshBuilder& m) {
    m.TaperedBox({0, 0, 0}, {1.3f, 1.1f}, {0, 1.15f, 0.03f}, {1.05f, 1.04f}, kHide, Omit::Ends);
    // Starts with the very height and size at which the box below ends; a change to one needs the
    // same in the other, or a gap opens.
    m.TaperedBox({0, 1.15f, 0.03f}, {1.05f, 1.04f}, {0, 1.36f, 0}, {0.6f, 0.6f}, kHide, Omit::Bottom);
    m.TaperedBox({0, -0.14f, 0.22f}, {1.2f, 1}, {0, 0.26f, 0.26f}, {1.5f, 1.2f}, kHide);
    m.Floor({0, 0.27f, 0.66f}, {1.1f, 0.24f}, kInk);
    m.Box({0, 0.52f, 0.62f}, {0.3f, 0.2f, 0.2f}, kBelly, Omit::Back);
    m.Cone({0, 1.3f, 0.1f}, {0, 1.9f, 0.22f}, 0.2f, 0, 5, kBone, Omit::Ends);
    m.BothSides([&] {
        AddGlaringEye(m, {0.28f, 0.78f, 0.56f}, kWhite, kFur);
        m.Cone({0.5f, 0.24f, 0.72f}, {0.6f, 0.74f, 0.8f}, 0.13f, 0, 4, kBone, Omit::Ends);
        m.Cone({0.5f, 0.7f, 0}, {1.1f, 1, -0.05f}, 0.22f, 0, 4, kHide, Omit::Ends);
    });
}

void AddArm(MeshBuilder& m) {
    m.Sphere(kZero, Vec3{0.55f}, kHide);
    m.Lathe(kZero, -kUp, {{0, 0.4f, kHide}, {1.05f, 0.42f, kHide}, {1.05f, 0.48f, kInk}, {1.35f, 0.48f, kInk}}, 6);
    // The fist's centre equals `hand` in OgreShape, which keeps the club in its grip.
    m.Sphere({0, -1.65f, 0.05f}, Vec3{0.52f}, kHide);
}

void AddClub(MeshBuilder& m) {
    m.Lathe(kZero, kUp,
            {{-0.7f, 0.17f, kDarkWood}, {0.8f, 0.2f, kDarkWood}, {2.2f, 0.58f, kWood}, {2.55f, 0.32f, kWood}}, 6);
    for (int i = 0; i < 6; ++i) {
        // Six spikes, 60 degrees apart, alternate between heights 2.1 and 1.7. They start 0.3 from
        // the axis, within the club's wood, which hides their open ends.
        const Vec3 out = Euler({0, 60 * float(i), 0}) * kForward;
        const Vec3 height{0, i % 2 == 0 ? 2.1f : 1.7f, 0};
        m.Cone(height + out * 0.3f, height + out * 0.85f, 0.18f, 0, 4, kBone, Omit::Ends);
    }
}

void AddLeg(MeshBuilder& m) {
    m.Cone({0, -0.9f, 0}, {0, 0.1f, 0}, 0.4f, 0.52f, 6, kHide, Omit::Ends);
    // The sole lies 1.1 below the hip joint and the hip is 1.1 above the ground, so the foot just
    // touches it.
    m.TaperedBox({0, -1.1f, 0.2f}, {0.85f, 1.2f}, {0, -0.72f, 0.1f}, {0.72f, 0.85f}, kFur);
}

}  // namespace

MonsterShape OgreShape() {
    return {
        .name = "Ogre",
        .body = MeshOf<AddBody>(),
        .head = MeshOf<AddHead>(),
        .arm = MeshOf<AddArm>(),
        .leg = MeshOf<AddLeg>(),
        .weapon = &MeshOf<AddClub>(),
        .hip = {0.62f, 1.1f, 0},
        .neck = {0, 2.15f, 0.5f},
        .shoulder = {1.35f, 1.7f, 0},
        .hand = {0, -1.65f, 0.05f},
    };
}
