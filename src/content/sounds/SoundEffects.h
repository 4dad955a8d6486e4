#pragma once

#include <vector>

#include "game/data/Structs.h"

// A clip for every sound identifier, named after it.
const std::vector<UISounds>& InterfaceSoundTable();
const std::vector<PlayerSounds>& SquadSoundTable();
const std::vector<BattleSounds>& BattleSoundTable();
