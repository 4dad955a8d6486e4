#pragma once

#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "game/level/LevelManager.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Node.h"
#include "platform/ui/Label.h"
#include "presentation/hud/UiManager.h"
#include "support/GameTest.h"

// The real game on one long, empty level whose upgrades cost 100, with no offers and no interstitials.
class ScreenTest : public GameTest {
protected:
    ScreenTest() {
        UseLevels({R"({"levelDetail": {"name": "Empty Road", "level": 3}, "envType": "pyramid",
                       "defFireRateAmount": 100, "defDamageAmount": 100, "layout": {"landMark": 600}})"});
        SetRemote("Iap_Packs_Test", {{"showIapPacks", false}});
        SetRemote("Monetization_Test", {{"adGap", 100000}, {"adAtLevel", 0}});
    }

    void SetRemote(const char* test, const nlohmann::json& record) { SetRemoteText(test, record.dump()); }

    void LaunchWith(std::string_view saved) {
        game.Quit();
        WriteSave(saved);
        LaunchToMenu();
        game.ClearEvents();
    }

    static UiManager& Screens() { return *UiManager::Instance; }

    // Each plays a run in which one soldier is killed, for 10 coins at the first revenue level.
    void Win() {
        StartAndEarn();
        LevelManager::Instance->PlayerWin();
    }
    void Lose() {
        StartAndEarn();
        LevelManager::Instance->PlayerDied();
        game.Until("FailPanel", 2);
    }

    // The game takes a while to notice.
    void SetOnline(bool online) {
        game.SetOnline(online);
        game.Wait(6);
    }

    void WatchAdvertisement() {
        game.Until("CloseAd", 10);
        game.Wait(10);
        game.Tap("CloseAd");
        game.Wait(0.1);
    }

    // Runs for that long, and answers how many levels were spawned meanwhile.
    int SpawnsWithin(double seconds) {
        int spawns = 0;
        Ref<Level> level = LevelManager::Instance->curLevel;
        game.WaitFor(
            [&] {
                spawns += std::exchange(level, LevelManager::Instance->curLevel) != LevelManager::Instance->curLevel;
                return false;
            },
            seconds);
        return spawns;
    }

    // Until the next level is revealed.
    void AwaitNextLevel() {
        game.Until("transitionScreen", 5);
        ASSERT_TRUE(game.WaitFor([this] { return !game.IsShown("transitionScreen"); }, 3));
    }

private:
    void StartAndEarn() {
        game.Tap("LevelStart");
        Screens().AiKill(HurdleType::AiSolider);
    }
};
