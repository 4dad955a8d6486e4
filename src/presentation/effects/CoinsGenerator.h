#pragma once

#include <vector>

#include "platform/core/Component.h"

class MoveCoins;

// Flies a handful of coins to the counter, one after another, and then lets the screen manager move on.
class CoinsGenerator final : public Component {
public:
    void GenerateCoins();
    Routine CoinEffect();

    Ref<Node> endingPosition;
    // In order of flight.
    std::vector<Ref<MoveCoins>> coins;
};
