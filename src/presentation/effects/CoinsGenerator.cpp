#include "presentation/effects/CoinsGenerator.h"

#include "platform/core/Node.h"
#include "presentation/effects/MoveCoins.h"
#include "presentation/hud/UiManager.h"

namespace {
constexpr float kPauseBeforeFlight = 0.5f;
constexpr float kGapBetweenCoins = 0.05f;
constexpr float kPauseAfterFlight = 0.6f;
}  // namespace

void CoinsGenerator::GenerateCoins() {
    SetActive(true);
    StartRoutine(CoinEffect());
}

// Moves on by the clock, not by the last landing: a slow coin must not hold up the next level.
Routine CoinsGenerator::CoinEffect() {
    for (const Ref<MoveCoins>& coin : coins) {
        coin->SetActive(true);
        coin->target = endingPosition;
        coin->SetStartPos();
    }
    co_await Seconds(kPauseBeforeFlight);
    for (const Ref<MoveCoins>& coin : coins) {
        coin->Move();
        co_await Seconds(kGapBetweenCoins);
    }
    co_await Seconds(kPauseAfterFlight);
    UiManager::Instance->RewardNext();
}
