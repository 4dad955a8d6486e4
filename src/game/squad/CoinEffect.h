#pragma once

#include "game/squad/TimedEffect.h"

class WorldLabel;

// The pop-up that shows what a kill paid.
class CoinEffect final : public TimedEffect {
public:
    // Shows the whole part of the amount, however large.
    void EnableCoin(double amount);
    void FrameUpdate() override;

    float showTime = 1;
    Ref<WorldLabel> coinText;
};
