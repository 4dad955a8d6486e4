/*
 * Builds a hidden group of ten coins, each with its own start position, and registers it with the
 * generator that sends them to the wallet's coin label. The group is handed to the UiManager.
 */
#include "content/screens/CoinFlight.h"

#include "content/art/Shape.h"
#include "content/art/Treasure.h"
#include "content/screens/kit/UiMotions.h"
#include "content/screens/kit/Widgets.h"
#include "presentation/effects/CoinsGenerator.h"
#include "presentation/effects/MoveCoins.h"
#include "presentation/hud/UiManager.h"

using namespace Widgets;

namespace {

constexpr int kCoins = 10;
constexpr float kFlightSeconds = 0.55f;
// Turning by this much from each coin to the next scatters them evenly.
constexpr float kGoldenAngle = 137.5f;

}  // namespace

void AddCoinFlight(Node& canvas, UiManager& ui) {
    // Draws back a little before it darts off.
    const Curve flight{{{0, 0, -0.7f}, {1, 1, 2.6f}}};

    Node& node = AddGroup(canvas, "coinsGenerator");
    node.SetActive(false);
    auto& generator = node.Add<CoinsGenerator>();
    // Takes the first coin label, so at least one must be registered by now; front() on an empty
    // list is undefined.
    generator.endingPosition = ui.CoinText.front()->GetNode();
    ui.coinsGenerator = generator;

    for (int i = 0; i < kCoins; ++i) {
        // The outer node carries the flight and the inner icon the pop, so the two motions don't
        // disturb each other.
        Node& coinNode = AddGroup(node, "coins", Place::Middle({0, 0}, Art::kCoin.size));
        UiMotions::Add(AddIcon(coinNode, Art::kCoin, Place::Middle({0, 0}, Art::kCoin.size)).GetNode(),
                       UiMotions::PopIn());
        auto& coin = coinNode.Add<MoveCoins>();
        // The square root spaces the coins evenly over an oval: coin 0 is at its centre, and coin
        // 9 is three times 70 by 40 out.
        const Vec2 scatter = Heading(kGoldenAngle * float(i)) * Vec2(70, 40) * std::sqrt(float(i));
        coin.defPos = Vec3(Vec2(0, -350) + scatter, 0);
        coin.speed = kFlightSeconds;
        coin.behavior = flight;
        coin.RT = RectOf(coinNode);
        generator.coins.emplace_back(coin);
    }
}
