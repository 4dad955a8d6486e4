#pragma once

#include <vector>

#include "game/data/Structs.h"

// The designers' tables.
struct Data {
    // One entry for each level layout, in the layouts' order.
    std::vector<::LevelData> LevelData;
    // At least one tier, in ascending order of level.
    std::vector<WeaponData> WeaponsData;
    std::vector<GatePositionData> gatePositioningData;
    std::vector<EnvData> environmentData;
};
