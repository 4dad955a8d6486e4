/*
 * Makes a two-sided coin with a star on each face and puts it on a node at a chosen diameter. The
 * mesh is built once at a diameter of 1, and both the loose coin and the prize template use it
 * through AddCoinModel.
 */
#include "content/models/CoinModel.h"

#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace ModelColors;

constexpr Color kShine = Color::Hex(0xFFF08A);
constexpr Color kEdge = Color::Hex(0xD07A08);
// At the crate's scale of 3 this comes to 1.65 across.
constexpr float kPrizeSize = 0.55f;

void AddStar(MeshBuilder& m, float z) {
    constexpr int kPoints = 5;
    const auto corner = [z](float point, float radius) {
        const float angle = 2 * kPi * point / kPoints;
        return Vec3{-radius * std::sin(angle), radius * std::cos(angle), z};
    };
    for (float point = 0; point < kPoints; ++point) {
        // One quad for each point of the star: centre, inner corner, tip, inner corner. Point 0
        // has its tip straight up and its inner corners 36 degrees to either side. The centre is
        // raised by 0.03, which gives the star its facets.
        m.Quad({0, 0, z + 0.03f}, corner(point - 0.5f, 0.14f), corner(point, 0.3f), corner(point + 0.5f, 0.14f),
               kShine);
    }
}

void AddCoin(MeshBuilder& m) {
    for (const float side : {1.0f, -1.0f}) {
        // Mirrors the half coin through z 0, where the two open bottoms meet. Each half is 0.09
        // deep, so the whole is 0.18 thick. The star's base at 0.06 clears the inner disc at 0.05
        // and stays below the rim.
        m.With({.scale = {1, 1, side}}, [&] {
            m.Lathe(kZero, kForward,
                    {{0, 0.5f, kEdge},
                     {0.09f, 0.48f, kEdge},
                     {0.09f, 0.38f, kGold},
                     {0.05f, 0.34f, kEdge},
                     {0.05f, 0, kDarkGold}},
                    12, Omit::Bottom);
            AddStar(m, 0.06f);
        });
    }
}

}  // namespace

void AddCoinModel(Node& parent, Vec3 position, float diameter) {
    Node& coin = parent.AddChild("Coin", position);
    // The rim's radius is 0.5, so the scale equals the diameter.
    coin.SetLocalScale(Vec3{diameter});
    // Unlit, because gold turns to mud in the shade.
    coin.Add<MeshRenderer>(&MeshOf<AddCoin>()).SetMaterial({.shader = Shader::Find("Unlit")});
}

Node& CreateCoinPrize() {
    Node& prize = Node::CreateTemplate("CoinPrize");
    AddCoinModel(prize, kZero, kPrizeSize);
    return prize;
}
