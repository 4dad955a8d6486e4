#pragma once

#include "platform/physics/Collider.h"

// The physics layers of the run.
namespace Layers {

// The squad's own trigger, and its soldiers.
inline constexpr Layer kSquad = 1;
inline constexpr Layer kSoldier = 2;
inline constexpr Layer kEnemy = 3;
inline constexpr Layer kMonster = 4;
inline constexpr Layer kMonsterReach = 5;
inline constexpr Layer kObstacle = 6;
// A gate panel is deep for bullets and paper-thin for the squad.
inline constexpr Layer kGateTarget = 7;
inline constexpr Layer kGateLine = 8;
inline constexpr Layer kWaveMarker = 9;
inline constexpr Layer kRecycler = 10;

inline constexpr LayerMask kBulletTargets = MaskOf(kEnemy, kMonster, kObstacle, kGateTarget);

// Sets up the collision matrix.
void LetMeet();

}  // namespace Layers
