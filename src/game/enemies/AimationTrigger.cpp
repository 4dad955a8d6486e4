/*
 * Passes the landing of an attack animation on to Monster::Attack, which strikes the squad.
 */
#include "game/enemies/AimationTrigger.h"

#include "game/enemies/Monster.h"

void AimationTrigger::OnAttackHit() { monster->Attack(); }
