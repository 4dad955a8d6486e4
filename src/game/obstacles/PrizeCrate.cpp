/*
 * Shows a prize in a crate and delivers it when the crate breaks. SetPrize must follow the set-up
 * and builds the model; OnBreak schedules the crate's return, sends the model flying and releases
 * the track. The award is made on landing, not at the break, so a flight that never completes
 * awards nothing.
 */
#include "game/obstacles/PrizeCrate.h"

#include <utility>

#include "game/data/Data_Manager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/PlayerController.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "presentation/hud/UiManager.h"
#include "presentation/sound/SoundManager.h"

namespace {

constexpr float kCoinScale = 3;

// The shrinking ends 0.1 seconds before the landing, so the model arrives at its final size.
constexpr float kShrinkSeconds = 0.7f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kJumpPower = 2;
constexpr float kLandingHeight = 2;

void Award(CratePrize kind, int weaponLevel) {
    if (kind == CratePrize::Weapon) {
        LevelManager::Instance->playerController->UpdateBuletDamage(weaponLevel, true);
        SoundManager::Instance->PlayUISounds(uiSound::NewWeapon, HapticsType::HapticsShort);
    } else {
        UiManager::Instance->AiKill(HurdleType::PrizeCrate);
        SoundManager::Instance->PlayPlayerSounds(playerSound::prizeCollected, HapticsType::HapticsShort);
    }
}

}  // namespace

void PrizeCrate::OnHurdleSetUP(int startingHits) {
    HaltingHurdle::OnHurdleSetUP(startingHits);
    CancelCall("ReassigntoPool");
}

void PrizeCrate::SetPrize(CratePrize prizeType, int level) {
    prize = level;
    prizetype = prizeType;
    // A crate that went back to the pool unbroken still holds the model of its last life.
    if (objTransform) objTransform->Destroy();

    const bool isWeapon = prizetype == CratePrize::Weapon;
    const Ref<Node> model =
        isWeapon ? Data_Manager::instance->GetWeaponPrefab(prize) : PoolingManager::instance->coinPrefab;
    objTransform = model->Instantiate();
    objTransform->PlaceOn(*holder);
    if (!isWeapon) objTransform->SetLocalScale(Vec3(kCoinScale));
}

void PrizeCrate::OnBreak() {
    CallLater("ReassigntoPool", kDebrisSeconds, &PrizeCrate::ReassigntoPool);
    GetPrize();
    ReleaseTrack();
}

// The flight takes all it needs along, since the crate may be set up again before it lands.
void PrizeCrate::GetPrize() {
    // Emptying objTransform hands the model over to the flight; otherwise the next SetPrize would
    // destroy it in mid-air.
    Node& model = *std::exchange(objTransform, nullptr);
    // Detached, the model no longer moves or disappears with the crate.
    model.SetParent(nullptr);
    LevelManager::Instance->curLevel->flyingPrizes.emplace_back(model);
    Tweens::Scale(model, kOne, kShrinkSeconds);

    // The target is fixed at the break: with the squad at x 1 and z 0 the model lands at (1, 2,
    // 0), even if the squad has moved on.
    const Vec3 squad = LevelManager::playerTrans->Position();
    Tweens::Jump(model, {squad.x, kLandingHeight, squad.z}, kJumpPower, 1, kFlightSeconds)
        .OnComplete([&model, kind = prizetype, weaponLevel = prize] {
            Award(kind, weaponLevel);
            model.SetActive(false);
            model.Destroy();
        });
}
