#pragma once

#include "content/data/LayoutPlan.h"

// One file of data/levels.
struct LevelPlan {
    LevelData data;
    LayoutPlan layout;
};

// Leaves the `LevelNumber` to the caller.
LevelPlan ReadLevelPlan(JsonReader& json, std::span<const WeaponData> weapons);
