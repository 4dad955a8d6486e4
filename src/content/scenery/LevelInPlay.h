#pragma once

#include "game/level/Level.h"
#include "game/level/LevelManager.h"

// The level that the scenery keeps in step with; null before the first is spawned.
inline const Level* LevelInPlay() { return LevelManager::Instance ? LevelManager::Instance->curLevel.Get() : nullptr; }
