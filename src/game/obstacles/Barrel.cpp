/*
 * Returns a broken barrel to its pool after the debris time, unless a new set-up cancels the
 * pending call first.
 */
#include "game/obstacles/Barrel.h"

void Barrel::OnHurdleSetUP(int startingHits) {
    BreakableHurdle::OnHurdleSetUP(startingHits);
    CancelCall("ReassigntoPool");
}

void Barrel::OnBreak() { CallLater("ReassigntoPool", kDebrisSeconds, &Barrel::ReassigntoPool); }
