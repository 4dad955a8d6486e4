/*
 * Shows a payout without its fraction, 12.9 as 12, and returns the pop-up to the pool once
 * showTime expires.
 */
#include "game/squad/CoinEffect.h"

#include <cmath>

#include "game/pooling/PoolingManager.h"
#include "platform/render/WorldLabel.h"
#include "presentation/hud/UiManager.h"

void CoinEffect::EnableCoin(double amount) {
    UiManager::SetTextValue(coinText, std::trunc(amount));
    Show();
}

void CoinEffect::FrameUpdate() {
    if (Expires(showTime)) PoolingManager::instance->AssignKillCoinBackToPool(*this);
}
