/*
 * Delays the win by kSecondsToWin; std::exchange sets the flag as it tests it, so repeated calls
 * schedule nothing.
 */
#include "game/level/LandMark.h"

#include <utility>

#include "game/level/LevelManager.h"

void LandMark::ConquerLandMark() {
    if (!std::exchange(ConquerOnce, true)) CallLater("LevelWin", kSecondsToWin, &LandMark::LevelWin);
}

void LandMark::LevelWin() { LevelManager::Instance->PlayerWin(); }
