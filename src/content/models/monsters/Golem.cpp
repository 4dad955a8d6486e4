/*
 * Builds a rock monster from tapered blocks, with lava-coloured pieces that show in the gaps
 * between them, and gathers the parts and pivots into a shape without a weapon. The unnamed
 * namespace keeps its part functions apart from others of the same names, so MeshOf holds separate
 * meshes for them.
 */
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/monsters/MonsterShape.h"

using namespace ModelColors;

namespace {

constexpr Color kRock = Color::Hex(0x8076A0);
constexpr Color kDarkRock = Color::Hex(0x52486E);
constexpr Color kLava = Color::Hex(0xFF4A1C);
constexpr Color kEmber = Color::Hex(0xFFC83A);

void AddBody(MeshBuilder& m) {
    m.TaperedBox({0, -0.25f, 0}, {1.5f, 1}, {0, 0.35f, 0}, {1.35f, 1.05f}, kDarkRock);
    // Shows as a seam from 0.35 to 0.62. It reaches from 0.3 to 0.7, so its open ends are buried
    // in the rock below and above.
    m.Box({0, 0.5f, 0}, {1.15f, 0.4f, 0.9f}, kLava, Omit::Ends);
    m.TaperedBox({0, 0.62f, 0}, {1.5f, 1.15f}, {0, 2, 0}, {2.9f, 1.7f}, kRock, Omit::Top);
    m.TaperedBox({0, 2, 0}, {2.9f, 1.7f}, {0, 2.45f, -0.15f}, {2, 1.1f}, kRock, Omit::Bottom);
    // The chest comes forward about 0.2 for each 1 it rises, so this axis dips by 0.2 to stand
    // square to it.
    m.Lathe({0, 1.4f, 0.66f}, {0, -0.2f, 1}, {{0, 0.58f, kLava}, {0.14f, 0.36f, kLava}, {0.3f, 0, kEmber}}, 6);
    m.BothSides([&] {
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
        // Half sunk into the face at z 0.5, which hides the missing back.
        m.Box({0.25f, 0.47f, 0.5f}, {0.28f, 0.22f, 0.08f}, kEmber, Omit::Back);
        m.Beam({0, 0.62f, 0.5f}, {0.56f, 0.8f, 0.48f}, 0.22f, kRock);
    });
}

void AddArm(MeshBuilder& m) {
    m.Sphere({0, 0.1f, 0}, {0.8f, 0.75f, 0.8f}, kDarkRock, 5, 4);
    m.Cone({0, 0.6f, 0}, {0, 1.35f, 0}, 0.28f, 0, 4, kLava, Omit::Ends);
    m.Cylinder({0, -1.1f, 0}, kZero, 0.36f, 5, kLava, Omit::Ends);
    m.TaperedBox({0, -1.85f, 0.05f}, {1.15f, 1.2f}, {0, -0.9f, 0}, {0.8f, 0.85f}, kRock);
    // Overlaps the forearm by 0.02 and the fist by 0.01 to hide its open ends, which leaves a seam
    // of 0.11.
    m.Box({0, -1.9f, 0.05f}, {1, 0.14f, 1.05f}, kLava, Omit::Ends);
    m.TaperedBox({0, -2.6f, 0.05f}, {0.95f, 1}, {0, -1.96f, 0.05f}, {1.25f, 1.3f}, kDarkRock);
}

void AddLeg(MeshBuilder& m) {
    m.Cylinder({0, -0.6f, 0}, kZero, 0.32f, 5, kLava, Omit::Ends);
    // The sole is 1.3 down, the same as the height of the hip.
    m.TaperedBox({0, -1.3f, 0.12f}, {1, 1.25f}, {0, -0.42f, 0}, {0.75f, 0.8f}, kRock);
}

}  // namespace

MonsterShape GolemShape() {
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
