/*
 * Offers one call that builds an upgrade card, and the card's fixed size.
 */
#pragma once

#include "content/screens/kit/Place.h"
#include "presentation/hud/UpgradeType.h"

class Node;
class UpgradeButton;

inline constexpr Vec2 kUpgradeCardSize{330, 424};

UpgradeButton& AddUpgradeCard(Node& parent, UpgradeType type, const Place& place);
