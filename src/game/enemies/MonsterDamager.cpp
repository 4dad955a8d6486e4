#include "game/enemies/MonsterDamager.h"

#include <algorithm>

#include "game/camera/CameraController.h"
#include "game/squad/PlayerController.h"

namespace {
constexpr float kStrikeShake = 0.3f;
}  // namespace

void MonsterDamager::OnTriggerEnter(Collider& /*other*/) { ++count; }

void MonsterDamager::OnTriggerExit(Collider& /*other*/) { count = std::max(count - 1, 0); }

void MonsterDamager::Attackplayer(int victims) {
    if (count < 1) return;

    // Those who fall are switched off, and report no exit.
    count = std::max(count - victims, 0);
    player->AdSoliders(-victims);
    CameraController::Instance->Shake(kStrikeShake);
}
