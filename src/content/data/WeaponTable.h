#pragma once

#include <vector>

#include "game/data/Structs.h"

class JsonReader;

// The tiers of weapons.json. Their prize templates belong to a launch, so they are left empty.
std::vector<WeaponData> ReadWeaponTable(JsonReader& json);
