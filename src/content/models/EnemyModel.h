#pragma once

#include <array>

#include "content/models/kit/Skin.h"

class WorldBar;

struct EnemyModel {
    static constexpr float kRadius = 0.35f;
    static constexpr float kHeight = 1.5f;

    // Tougher in turn, all inactive. The triggers "Idle", "Hit" and "Die", and the state "Walk".
    std::array<Skin, 3> skins;
    Node& healthBar;
    // Empty at an x of -fill.size.x.
    WorldBar& fill;
};

EnemyModel AddEnemyModel(Node& enemy);
