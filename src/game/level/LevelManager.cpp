/*
 * Takes the game through its run states and swaps one level layout for the next. SpawnLevel tears
 * the old layout down, chooses and builds the new one and waits in the menu; OnLevelStart sets it
 * moving, and PlayerWin or PlayerDied settles the outcome. The level reports back through the
 * static Instance. A win raises the saved user level, from which the next SpawnLevel chooses a
 * layout.
 */
#include "game/level/LevelManager.h"

#include "game/data/Data_Manager.h"
#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/level/Level.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/PlayerController.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/EventsTracker.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/CameraRig.h"
#include "presentation/hud/UiManager.h"

namespace {

constexpr float kMenuSway = 0.7f;

// Up to and including the first replayed level.
void TrackProgress(ProgressStatusType status, std::size_t layoutCount) {
    // With 10 layouts, user levels up to 10 are reported, and 11 onward are not.
    if (Prefs_Manager::UserLevel() > int(layoutCount) || !EventsTracker::Instance) return;
    EventsTracker::Instance->TrackLevelProgressionStatus(status, Prefs_Manager::game_Level);
}

}  // namespace

void LevelManager::Start() {
    // The statics must be set before SpawnLevel, because Level::SetUPLevel measures against
    // spawnTransform and stores the scenery through Instance.
    Instance = this;
    playerTrans = playerTransform;
    spawnTransform = spawnTrans;
    SpawnLevel(true);
}

void LevelManager::Enter(RunState next) {
    state = next;
    // Derived from the state here so that the two agree; gate hits count only while it is true.
    GameStarted = next == RunState::Running;
}

void LevelManager::UseMenuCamera(bool inMenu) {
    cameraBrain->SetEnabled(inMenu);
    virtualCamera->SetEnabled(inMenu);
    if (auto* noise = virtualCamera->GetNode().Get<CameraNoise>()) {
        noise->amplitudeGain = noise->frequencyGain = inMenu ? kMenuSway : 0;
    }
}

// --- Setting a level up

void LevelManager::SpawnLevel(bool FromStart) {
    UseMenuCamera(true);
    Enter(RunState::Menu);
    DestroyLevel();
    ChooseLayout();

    playerController->SetUPController();
    playerController->UpdateBuletDamage(GameManager::damageLevel(), false);
    playerController->UpdateFireRate(GameManager::fireRateLevel());

    curLevel = Instantiate(*levels.at(Prefs_Manager::game_Level));
    curLevel->PlaceAtOrigin();
    curLevel->SetUPLevel();

    UiManager::Instance->Initialized_Game(!FromStart);
    UiManager::Instance->SetLevelDetails(Data_Manager::instance->GetLevelDetails());
    Log::Info("Reset");
}

void LevelManager::RestartScene() { SpawnLevel(false); }

void LevelManager::DestroyLevel() {
    if (curLevel) {
        curLevel->OnLevelDestroy();
        PoolingManager::instance->RecallStrays();
        curLevel->SetActive(false);  // It lasts until the end of the frame, and must not spawn into its successor.
        curLevel->GetNode().Destroy();
    }
    // Level::SetUPLevel instantiates the scenery apart from the layout, so it needs its own
    // removal.
    if (env) env->Destroy();
}

void LevelManager::ChooseLayout() {
    UserLevel = Prefs_Manager::UserLevel();
    if (testing) {
        Prefs_Manager::game_Level = Level;
    } else if (UserLevel < int(levels.size())) {
        Prefs_Manager::game_Level = UserLevel;
        GetBasePrice();
    } else {
        // With 4 entries, user level 13 picks entry 1. The list must not be empty, or the
        // remainder would divide by zero.
        Prefs_Manager::game_Level = randomPlayedLevels[UserLevel % randomPlayedLevels.size()];
        Data_Manager::instance->ChangeBasePrice(UserLevel);
    }
}

void LevelManager::GetBasePrice() {
    fireBasePrice = Data_Manager::instance->GetDefFireRate();
    damageBasePrice = Data_Manager::instance->GetDefDamageRate();
}

void LevelManager::SetUpdatedPrices(int price) {
    fireBasePrice = price;
    damageBasePrice = price;
}

// --- The run and its outcome

void LevelManager::OnLevelStart() {
    Enter(RunState::Running);
    UseMenuCamera(false);
    playerController->StartGame();
    curLevel->LevelStarted();
    TrackProgress(ProgressStatusType::Started, levels.size());
}

void LevelManager::PlayerReachedAtEnd() {
    playerController->StandIdle();
    // Level calls this on each fixed step at the landmark, so a decided run must not fall back to
    // ReachedEnd.
    if (!IsDecided()) Enter(RunState::ReachedEnd);
}

void LevelManager::PlayerWin() {
    if (IsDecided()) return;

    Enter(RunState::Won);
    curLevel->StopLevelMovement();
    playerController->gameStarted = false;
    playerController->StandIdle();
    // Comes before the user level goes up, so the check in TrackProgress uses the level just
    // played.
    TrackProgress(ProgressStatusType::Completed, levels.size());
    UiManager::Instance->LevelWin();

    // Adding 1.0 makes the sum a double, which cannot overflow as an int would.
    Prefs_Manager::SetUserLevel(SaturatedInt(Prefs_Manager::UserLevel() + 1.0));
    if (AdsManager::Instance && Prefs_Manager::UserLevel() == AdsManager::Instance->AdAtLevel) {
        AdsManager::Instance->ResetAdTimer();
    }
}

void LevelManager::PlayerDied() {
    // After the end is reached, the win is only waiting out its delay, so a death no longer
    // counts.
    if (IsDecided() || state == RunState::ReachedEnd) return;

    Enter(RunState::Lost);
    curLevel->StopLevelMovement();
    // With separate movers, the soldiers' one ignores StopLevelMovement and halts only when this
    // clears the level's own GameStarted.
    curLevel->PLayerDied();
    playerController->gameStarted = false;
    StartRoutine(UiManager::Instance->LevelFail());
    TrackProgress(ProgressStatusType::Failed, levels.size());
}
