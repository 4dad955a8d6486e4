#pragma once

#include <array>

#include "content/models/kit/Skin.h"

class WorldBar;
class WorldLabel;

struct MonsterModel {
    static constexpr float kRadius = 1.5f;
    static constexpr float kHeight = 4.5f;
    // Raised by a skin's animator as a blow lands.
    static constexpr const char* kAttackHitEvent = "OnAttackHit";

    // All inactive. The bool "Walk", the float "AttackStyle" (0, 1 or 2) and the triggers "Attack" and "Die".
    std::array<Skin, 3> skins;
    // Holds the fill and the number.
    Node& healthBar;
    // Empty at an x of -fill.size.x.
    WorldBar& fill;
    WorldLabel& healthText;
};

MonsterModel AddMonsterModel(Node& monster);
