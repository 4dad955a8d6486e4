/*
 * Watches the distance to the squad and tells the level once when the obstacle comes within reach,
 * and again when it has been broken. A null target switches both reports off.
 */
#include "game/obstacles/HaltingHurdle.h"

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "platform/core/Node.h"

namespace {
constexpr float kHaltDistance = 10;
}  // namespace

void HaltingHurdle::OnHurdleSetUP(int startingHits) {
    BreakableHurdle::OnHurdleSetUP(startingHits);
    StoppingPtTraget = LevelManager::Instance->curLevel->IsAllowToMove ? nullptr : LevelManager::playerTrans;
    distance = 0;
    HurdelReached = false;
}

void HaltingHurdle::FrameUpdate() {
    if (!StoppingPtTraget || HurdelReached) return;

    distance = glm::distance(GetNode().Position(), StoppingPtTraget->Position());
    // An obstacle without hits left must not halt the track, as its break has already released it.
    if (distance > kHaltDistance || hits <= 0) return;
    HurdelReached = true;
    LevelManager::Instance->curLevel->HurdelReached();
}

void HaltingHurdle::ReleaseTrack() {
    if (!StoppingPtTraget) return;
    LevelManager::Instance->curLevel->HurdleDestroyed();
    StoppingPtTraget = nullptr;
}
