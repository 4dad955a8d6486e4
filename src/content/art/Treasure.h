#pragma once

#include "platform/render/Sprite.h"

// What the player earns and buys.
namespace Art {

// Beside an amount.
extern const Sprite kCoin, kDiamond;
// Large, for the shop and its popup: from one diamond to a chest of them.
extern const Sprite kOneDiamond, kDiamondHandful, kDiamondSack, kDiamondChest;
extern const Sprite kGift, kNoAds, kTrophy;
extern const Sprite kFireRate, kDamage, kRevenue;

}  // namespace Art
