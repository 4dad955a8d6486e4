/*
 * Centres the debris on its parent, schedules the tower's return and releases the track; a new
 * set-up cancels a pending return.
 */
#include "game/obstacles/TowerHurdles.h"

#include "platform/core/Node.h"

void TowerHurdles::OnHurdleSetUP(int startingHits) {
    CancelCall("AssignToPool");
    HaltingHurdle::OnHurdleSetUP(startingHits);
}

void TowerHurdles::OnBreak() {
    destroyParticles->SetLocalPosition(kZero);
    CallLater("AssignToPool", kDebrisSeconds, &TowerHurdles::AssignToPool);
    ReleaseTrack();
}
