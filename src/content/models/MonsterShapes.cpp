/*
 * Builds three monsters out of boxes, cones and lathes, and hands out each one as a set of part
 * meshes with the points where they join. A part is modelled about its own joint: a head from the
 * neck, an arm from the shoulder, a leg from the hip. The joint positions in the shape functions
 * at the end repeat measures from the part functions, so a longer leg or a moved fist has to be
 * changed in both places. The part functions share their names between monsters, and a namespace
 * for each monster keeps them apart.
 */
#include "content/models/MonsterShapes.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Paints.h"

using namespace Paints;

namespace {

// A slanted eye with its pupil and brow, on the right of a face whose front is at `centre.z`.
void AddGlaringEye(MeshBuilder& m, Vec3 centre, Color white, Color brow) {
    // The box is centred on the face, so half of its 0.08 depth is sunk in and its back is buried.
    m.Box(centre, {0.3f, 0.24f, 0.08f}, white, Omit::Back);
    // The box's front is 0.04 ahead of the centre and the pupil 0.05, a gap that keeps the two
    // surfaces from flickering.
    m.Wall(centre + Vec3{-0.04f, -0.02f, 0.05f}, {0.12f, 0.15f}, 1, kInk);
    // The end near the nose is the lower one, 0.1 against 0.25, which gives the scowl once the eye
    // is mirrored.
    m.Beam(centre + Vec3{-0.2f, 0.1f, 0.03f}, centre + Vec3{0.22f, 0.25f, 0}, 0.15f, brow);
}

// Two cones end to end.
void AddHorn(MeshBuilder& m, Vec3 root, Vec3 bend, Vec3 tip, float radius) {
    // The cones are open at the bend, where both have 0.8 of the radius. The sphere there takes
    // 0.85, a little more, and so covers the joint.
    m.Cone(root, bend, radius, radius * 0.8f, 5, kBone, Omit::Ends);
    m.Sphere(bend, Vec3{radius * 0.85f}, kBone, 5, 3);
    m.Cone(bend, tip, radius * 0.8f, 0, 5, kBone, Omit::Ends);
}

namespace Ogre {

constexpr Color kHide = Color::Hex(0xF5503C);
constexpr Color kBelly = Color::Hex(0xFFB07A);
constexpr Color kFur = Color::Hex(0x6B3A24);

void AddBody(MeshBuilder& m) {
    m.Lathe(kZero, kUp,
            {{-0.4f, 1.2f, kFur},
             {0.12f, 1.18f, kFur, kDarkWood},
             {0.36f, 1.3f, kInk},
             {1, 1.42f, kHide},
             {1.75f, 1.2f, kHide},
             {2.25f, 0.6f, kHide}},
            10);
    m.Lathe({0, 0.98f, 1}, kForward, {{0, 0.82f, kBelly}, {0.36f, 0.68f, kBelly}, {0.55f, 0.34f, kBelly}}, 8,
            Omit::Bottom);
    m.Box({0, 0.22f, 1.22f}, {0.55f, 0.4f, 0.16f}, kGold, Omit::Back);
}

void AddHead(MeshBuilder& m) {
    // The skull is two boxes that meet at height 1.15 with the same centre and size. Their faces
    // at the seam are left out, so a change to one must be made to the other or a hole opens.
    m.TaperedBox({0, 0, 0}, {1.3f, 1.1f}, {0, 1.15f, 0.03f}, {1.05f, 1.04f}, kHide, Omit::Ends);
    m.TaperedBox({0, 1.15f, 0.03f}, {1.05f, 1.04f}, {0, 1.36f, 0}, {0.6f, 0.6f}, kHide, Omit::Bottom);
    m.TaperedBox({0, -0.14f, 0.22f}, {1.2f, 1}, {0, 0.26f, 0.26f}, {1.5f, 1.2f}, kHide);
    // The mouth lies on the ledge where the jaw juts out in front of the face, 0.01 above the
    // jaw's top at 0.26 so that it is not lost in it.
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
    m.Sphere({0, -1.65f, 0.05f}, Vec3{0.52f}, kHide);
}

// The origin is where the fist holds the handle, which therefore reaches 0.7 below it.
void AddClub(MeshBuilder& m) {
    m.Lathe(kZero, kUp,
            {{-0.7f, 0.17f, kDarkWood}, {0.8f, 0.2f, kDarkWood}, {2.2f, 0.58f, kWood}, {2.55f, 0.32f, kWood}}, 6);
    for (int i = 0; i < 6; ++i) {
        // Six spikes stand 60 degrees apart and alternate between two heights: spike 0 is at 2.1,
        // spike 1 at 1.7 and 60 degrees round. Each starts 0.3 from the axis, inside the wood,
        // which hides its open base.
        const Vec3 out = Euler({0, 60 * float(i), 0}) * kForward;
        const Vec3 height{0, i % 2 == 0 ? 2.1f : 1.7f, 0};
        m.Cone(height + out * 0.3f, height + out * 0.85f, 0.18f, 0, 4, kBone, Omit::Ends);
    }
}

void AddLeg(MeshBuilder& m) {
    m.Cone({0, -0.9f, 0}, {0, 0.1f, 0}, 0.4f, 0.52f, 6, kHide, Omit::Ends);
    m.TaperedBox({0, -1.1f, 0.2f}, {0.85f, 1.2f}, {0, -0.72f, 0.1f}, {0.72f, 0.85f}, kFur);
}

}  // namespace Ogre

namespace Golem {

constexpr Color kRock = Color::Hex(0x8076A0);
constexpr Color kDarkRock = Color::Hex(0x52486E);
constexpr Color kLava = Color::Hex(0xFF4A1C);
constexpr Color kEmber = Color::Hex(0xFFC83A);

void AddBody(MeshBuilder& m) {
    m.TaperedBox({0, -0.25f, 0}, {1.5f, 1}, {0, 0.35f, 0}, {1.35f, 1.05f}, kDarkRock);
    // Lava shows in the gap between the hips, which end at 0.35, and the chest, which starts at
    // 0.62. The box runs from 0.3 to 0.7, so its open ends are hidden inside the rock.
    m.Box({0, 0.5f, 0}, {1.15f, 0.4f, 0.9f}, kLava, Omit::Ends);
    m.TaperedBox({0, 0.62f, 0}, {1.5f, 1.15f}, {0, 2, 0}, {2.9f, 1.7f}, kRock, Omit::Top);
    m.TaperedBox({0, 2, 0}, {2.9f, 1.7f}, {0, 2.45f, -0.15f}, {2, 1.1f}, kRock, Omit::Bottom);
    // The axis tips down because the chest leans out: its front moves from z 0.575 to 0.85 over a
    // height of 1.38, a slope of 0.2. The core is thus square to the surface.
    m.Lathe({0, 1.4f, 0.66f}, {0, -0.2f, 1}, {{0, 0.58f, kLava}, {0.14f, 0.36f, kLava}, {0.3f, 0, kEmber}}, 6);
    m.BothSides([&] {
        // The cracks follow the same lean. Their centres lie 0.03 to 0.04 behind the rock's
        // surface, so only a thin ridge of each beam stands out; a steeper chest would swallow
        // them.
        m.Beam({0.4f, 1.55f, 0.72f}, {0.8f, 1.62f, 0.74f}, 0.13f, kLava);
        m.Beam({0.78f, 1.6f, 0.74f}, {1.1f, 1.95f, 0.8f}, 0.11f, kLava);
        m.Beam({0.25f, 1.1f, 0.64f}, {0.55f, 0.75f, 0.57f}, 0.11f, kLava);
        m.Cone({0.7f, 2.2f, -0.4f}, {1.1f, 3.55f, -0.7f}, 0.36f, 0, 4, kLava, Omit::Ends);
    });
    m.Cone({0, 2.3f, -0.55f}, {0, 3.9f, -0.9f}, 0.42f, 0, 4, kEmber, Omit::Ends);
}

void AddHead(MeshBuilder& m) {
    m.TaperedBox({0, -0.1f, 0}, {1.15f, 1}, {0, 0.9f, 0}, {0.95f, 1}, kDarkRock);
    m.Wall({0, 0.1f, 0.51f}, {0.6f, 0.14f}, 1, kLava);
    m.BothSides([&] {
        m.Box({0.25f, 0.47f, 0.5f}, {0.28f, 0.22f, 0.08f}, kEmber, Omit::Back);
        m.Beam({0, 0.62f, 0.5f}, {0.56f, 0.8f, 0.48f}, 0.22f, kRock);
    });
}

void AddArm(MeshBuilder& m) {
    m.Sphere({0, 0.1f, 0}, {0.8f, 0.75f, 0.8f}, kDarkRock, 5, 4);
    m.Cone({0, 0.6f, 0}, {0, 1.35f, 0}, 0.28f, 0, 4, kLava, Omit::Ends);
    m.Cylinder({0, -1.1f, 0}, kZero, 0.36f, 5, kLava, Omit::Ends);
    m.TaperedBox({0, -1.85f, 0.05f}, {1.15f, 1.2f}, {0, -0.9f, 0}, {0.8f, 0.85f}, kRock);
    // A glowing wrist. It spans -1.97 to -1.83 and so overlaps the fist, which ends at -1.96, and
    // the forearm, which ends at -1.85; its open ends stay out of sight.
    m.Box({0, -1.9f, 0.05f}, {1, 0.14f, 1.05f}, kLava, Omit::Ends);
    m.TaperedBox({0, -2.6f, 0.05f}, {0.95f, 1}, {0, -1.96f, 0.05f}, {1.25f, 1.3f}, kDarkRock);
}

void AddLeg(MeshBuilder& m) {
    m.Cylinder({0, -0.6f, 0}, kZero, 0.32f, 5, kLava, Omit::Ends);
    m.TaperedBox({0, -1.3f, 0.12f}, {1, 1.25f}, {0, -0.42f, 0}, {0.75f, 0.8f}, kRock);
}

}  // namespace Golem

namespace Demon {

constexpr Color kHide = Color::Hex(0xEE2450);

constexpr Color kArmour = Color::Hex(0x3A2552);
constexpr Color kMembrane = Color::Hex(0x8E3CC8);

// A fan of triangles from the wrist along the edge points. The last point is the root again, which
// closes the wing against the back.
void AddWing(MeshBuilder& m) {
    constexpr Vec3 kRoot{0.4f, 1.4f, -0.5f}, kWrist{1.7f, 3, -0.9f};
    constexpr Vec3 kEdge[] = {{3.1f, 2.3f, -0.8f}, {2.4f, 1.9f, -1},    {2.6f, 1, -0.8f},
                              {1.85f, 1.25f, -1},  {1.5f, 0.5f, -0.8f}, kRoot};
    m.Cone(kRoot, kWrist, 0.16f, 0.13f, 4, kArmour);
    m.Cone(kWrist, kWrist + Vec3{-0.05f, 0.5f, 0}, 0.14f, 0, 4, kBone);
    for (std::size_t i = 0; i + 1 < std::size(kEdge); ++i) {
        m.Triangle(kWrist, kEdge[i], kEdge[i + 1], kMembrane);
        // The same triangle with its corners in the opposite order, so the membrane shows from
        // both sides.
        m.Triangle(kWrist, kEdge[i + 1], kEdge[i], kMembrane);
        // Even points are the tips of the wing and get a rib. The odd ones between them are the
        // hollows of the edge.
        if (i % 2 == 0) m.Cone(kWrist, kEdge[i], 0.11f, 0.03f, 3, kArmour, Omit::Ends);
    }
}

void AddBody(MeshBuilder& m) {
    // Flattens the round torso from front to back. At height 1.05 its radius of about 1.08 becomes
    // a depth of 0.73, which is why the buckle and the straps below sit at about z 0.7.
    m.With({.scale = {1, 1, 0.68f}}, [&] {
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
    // Although the head widens upwards, its front stays at z 0.5: 0.1 + 0.4 at the bottom and 0 +
    // 0.5 at the top. The mouth and the eyes rely on that.
    m.TaperedBox({0, -0.05f, 0.1f}, {0.8f, 0.8f}, {0, 1, 0}, {1.15f, 1}, kHide);
    m.Wall({0, 0.2f, 0.51f}, {0.6f, 0.2f}, 1, kInk);
    m.Cone({0, 0.02f, 0.36f}, {0, -0.5f, 0.62f}, 0.2f, 0, 4, kArmour, Omit::Ends);
    m.BothSides([&] {
        AddGlaringEye(m, {0.26f, 0.6f, 0.5f}, kGold, kArmour);
        // A fang hangs from the upper edge of the mouth at 0.3 and ends below the lower one at
        // 0.1.
        m.Cone({0.18f, 0.31f, 0.53f}, {0.18f, 0.04f, 0.56f}, 0.08f, 0, 4, kBone, Omit::Ends);
        AddHorn(m, {0.4f, 0.8f, 0}, {1, 1.08f, 0.05f}, {0.85f, 1.9f, 0.2f}, 0.26f);
    });
}

void AddArm(MeshBuilder& m) {
    m.Lathe(kZero, kUp, {{-0.3f, 0.6f, kGold}, {-0.18f, 0.6f, kGold}, {0.25f, 0.48f, kArmour}, {0.45f, 0, kArmour}}, 6);
    m.Lathe(kZero, -kUp, {{0, 0.4f, kHide}, {0.9f, 0.3f, kHide}, {0.9f, 0.42f, kGold}, {1.4f, 0.3f, kArmour}}, 6);
    m.Sphere({0, -1.62f, 0}, Vec3{0.38f}, kHide);
}

void AddAxe(MeshBuilder& m) {
    m.Cylinder({0, -0.8f, 0}, {0, 2.5f, 0}, 0.11f, 5, kDarkWood);
    m.Cone({0, 2.5f, 0}, {0, 3, 0}, 0.16f, 0, 4, kGold);
    m.BothSides([&] {
        // The turn lays the blade's up along +x, so the heights inside are distances from the
        // shaft, and the mirrored copy makes the axe double. The second box narrows to no
        // thickness at 0.86, the cutting edge.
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

}  // namespace Demon

}  // namespace

// The using directive inside the function picks this monster's parts; at file scope the three sets
// would clash. The hip's height, 1.1, is the leg's length down to the sole, and `hand` is the
// centre of the fist in AddArm. The weapon is held by address, the other meshes are passed as they
// are.
MonsterShape OgreShape() {
    using namespace Ogre;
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

// It fights with bare fists, so there is no weapon and `hand` keeps its default. The hip's height
// of 1.3 is again the length of the leg.
MonsterShape GolemShape() {
    using namespace Golem;
    return {
        .name = "Golem",
        .body = MeshOf<AddBody>(),
        .head = MeshOf<AddHead>(),
        .arm = MeshOf<AddArm>(),
        .leg = MeshOf<AddLeg>(),
        .weapon = nullptr,
        .hip = {0.62f, 1.3f, 0},
        .neck = {0, 2.2f, 0.5f},
        .shoulder = {1.7f, 1.85f, 0},
    };
}

// The hip's height matches the leg's 1.5, and `hand` matches the fist at -1.62.
MonsterShape DemonShape() {
    using namespace Demon;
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
