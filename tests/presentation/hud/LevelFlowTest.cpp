/*
 * Plays whole levels from the menu through pause, win or loss to the next level and checks
 * rewards, sounds, reports and saved progress. Most tests count level spawns within a time window,
 * because a button, a finished advertisement and the automatic move can all lead on, and just one
 * of them may do so. Saved data, remote values and level definitions have to be in place before
 * the launch.
 */
#include "monetization/analytics/EventsTracker.h"
#include "platform/core/Time.h"
#include "support/ScreenTest.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

using LevelFlow = ScreenTest;

TEST_F(LevelFlow, ThePressThatStartsTheRunAlreadySteers) {
    LaunchToMenu();
    // One single press both starts the run and moves the player sideways.
    game.Drag(0.3f, 0.5);
    EXPECT_TRUE(game.IsShown("GamePlay"));
    EXPECT_FALSE(game.IsShown("Menu"));
    EXPECT_GT(LevelManager::playerTrans->Position().x, 0.5f);
}

TEST_F(LevelFlow, PauseFreezesTheRunAndHomeSetsItUpAgainBehindACurtain) {
    LaunchToMenu();
    game.Tap("LevelStart");
    game.Tap("OnClickPauseBtn");
    EXPECT_EQ(Time::Scale(), 0);
    game.Tap("OnClickResumeBtn");
    EXPECT_EQ(Time::Scale(), 1);

    game.Tap("OnClickPauseBtn");
    game.Tap("OnClickHomeBtn");
    EXPECT_FALSE(game.Locate("OnClickResumeBtn"));
    // The new level is already set up while the menu still cannot be reached; the button is
    // available only after the further wait below.
    EXPECT_EQ(SpawnsWithin(1.2), 1);
    EXPECT_FALSE(game.Locate("LevelStart"));
    game.Wait(0.4);
    EXPECT_TRUE(game.Locate("LevelStart"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(game.TextOf("LevelTxt"), "Level <color=#FAD008>1</color>");
}

TEST_F(LevelFlow, AWinPaysOrDoublesTheFactorAndMovesOnByItself) {
    // In the first row 10 from the run plus the reward of 100 make 110. In the second, revenue
    // level 2 raises the 10 to 11, and the win doubles the multiplier instead of paying the 100.
    const struct {
        const char *saved, *before, *after;
        double coins;
        int multiplier;
    } cases[] = {{R"({"FireRate": 9})", "0", "+100", 110, 1}, {R"({"FireRate": 9, "Revenue": 2})", "x1", "x2", 11, 2}};
    for (const auto& [saved, before, after, coins, multiplier] : cases) {
        LaunchWith(saved);
        Win();
        game.Wait(1.4);
        EXPECT_EQ(game.TextOf("WinRevenueText"), before);
        // The label changes between 1.4 and 1.6 seconds after the win, so the old and the new text
        // can both be seen.
        game.Wait(0.2);
        EXPECT_EQ(game.TextOf("WinRevenueText"), after);
        EXPECT_THAT(Heard(), Contains("Win"));
        EXPECT_EQ(SpawnsWithin(1.7), 0);
        EXPECT_EQ(SpawnsWithin(5), 1);
        EXPECT_EQ(game.TextOf("LevelTxt"), "Level <color=#FAD008>2</color>");

        // A relaunch shows that the values were really saved and not just held in memory.
        RelaunchToMenu();
        EXPECT_DOUBLE_EQ(Prefs_Manager::Coins(), coins);
        EXPECT_EQ(Prefs_Manager::RevenueWinMultiplier(), multiplier);
        // Both rows were saved with fire rate level 9, which the win sets back to 1.
        EXPECT_EQ(Prefs_Manager::FireRate_Lvl(), 1);
    }
}

TEST_F(LevelFlow, ASavedLevelBelowZeroIsTheFirstLevelInAllThatShowsOrReportsIt) {
    // The first level has a wave close to the start, so a run soon crosses it and reports it.
    UseLevels({R"({"layout": {"landMark": 600, "waves": [{"z": 10, "obstacleDetail": "scouts"}]}})", "{}"});
    LaunchWith(R"({"Tarvo_Brin_Level": -4})");
    EXPECT_EQ(game.TextOf("LevelTxt"), "Level <color=#FAD008>1</color>");
    EXPECT_EQ(Prefs_Manager::game_Level, 0);

    ASSERT_TRUE(game.WaitFor([] { return *AdsManager::AllSDKsInitialized; }));
    // Reports from starting up are dropped so that only those of the run are counted.
    game.ClearEvents();
    game.Tap("LevelStart");
    const auto reported = [this](std::string_view name) {
        std::vector<std::string> numbers;
        for (const HostEvent& event : game.Events("analytics")) {
            if (event.Text("name") == name) numbers.push_back(event.Text("levNum"));
        }
        return numbers;
    };
    EXPECT_THAT(reported("levelStarted"), testing::ElementsAre("0"));
    // The event name counts levels from 1, while the level number inside the report counts from 0.
    EXPECT_TRUE(game.WaitFor([&] { return !reported("Level_1_WaveCrossed").empty(); }, 10));

    LevelManager::Instance->PlayerWin();
    AwaitNextLevel();
    EXPECT_EQ(game.TextOf("LevelTxt"), "Level <color=#FAD008>2</color>");
    // The win counts on from the corrected level 0; going on from -4 would not reach level 1.
    EXPECT_EQ(Prefs_Manager::game_Level, 1);
}

TEST_F(LevelFlow, AWinsDoubleRewardPaysOnceAndLeadsToOneTransition) {
    LaunchToMenu();
    game.Wait(2);
    Win();
    game.Wait(0.5);
    game.Tap("OnClickWin2XBtn");
    WatchAdvertisement();
    EXPECT_FALSE(game.Locate("OnClickWin2XBtn"));
    // Eight seconds are long enough for the automatic move as well, so a second transition would
    // show up here.
    EXPECT_EQ(SpawnsWithin(8), 1);
    // The advertisement doubles the 10 from the run but not the win reward of 100.
    EXPECT_EQ(Prefs_Manager::Coins(), 2 * 10 + 100);
}

TEST_F(LevelFlow, ADoubleRewardThatEndsAfterItsLevelPaysWithoutMovingOnAgain) {
    LaunchToMenu();
    game.Wait(2);
    Win();
    game.Tap("OnClickWin2XBtn");
    // Moves on while the advertisement is still open, so its reward arrives when the next level is
    // already there.
    Screens().SpawnLevel();
    WatchAdvertisement();
    EXPECT_EQ(SpawnsWithin(5), 0);
    EXPECT_EQ(game.TextOf("CoinText"), "120");
}

TEST_F(LevelFlow, ALossesDoubleRewardFliesItsCoinsAndReplays) {
    LaunchToMenu();
    game.Wait(2);
    Lose();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Heard(), Contains("Failed"));

    SetOnline(false);
    // Without a connection the offer must leave the reward at 10 and the game frozen, so that it
    // can be tried again.
    game.Tap("OnClick2XBtn");
    EXPECT_EQ(game.TextOf("LevelFailReward"), "10");
    EXPECT_EQ(Time::Scale(), 0);

    SetOnline(true);
    game.Tap("OnClick2XBtn");
    WatchAdvertisement();
    EXPECT_EQ(game.TextOf("LevelFailReward"), "20");
    EXPECT_FALSE(game.IsShown("failpanelHolder"));
    EXPECT_TRUE(game.IsShown("coins"));
    EXPECT_EQ(SpawnsWithin(1.7), 0);
    EXPECT_EQ(SpawnsWithin(5), 1);
    EXPECT_FALSE(game.IsShown("coins"));
    EXPECT_EQ(game.TextOf("CoinText"), "20");
    // A loss replays the same level, so the saved level does not move.
    EXPECT_EQ(Prefs_Manager::UserLevel(), 0);
}

// A closing interstitial restarts the clock, so a run can still end behind the curtain.
TEST_F(LevelFlow, AnOutcomeOfALevelThatIsBeingLeftDoesNotReachTheNext) {
    // Pointers to member functions let the same steps run with a death and with a win.
    for (const auto end : {&LevelManager::PlayerDied, &LevelManager::PlayerWin}) {
        LaunchWith("{}");
        game.Tap("LevelStart");
        game.Tap("OnClickPauseBtn");
        game.Tap("OnClickHomeBtn");
        Time::SetScale(1);
        (*LevelManager::Instance.*end)();
        // The one spawn belongs to the Home button; the late outcome must not add another.
        EXPECT_EQ(SpawnsWithin(6), 1);
        EXPECT_TRUE(game.Locate("LevelStart"));
    }
}

TEST_F(LevelFlow, WinsAskForInterstitialsOnlyBeyondTheAdvertisingLevel) {
    SetRemote("Monetization_Test", {{"adGap", 1}, {"adAtLevel", 1}});
    LaunchToMenu();
    Win();
    AwaitNextLevel();
    EXPECT_THAT(game.Events("ad"), IsEmpty());
    // The first win passed without an advertisement; this one, a level later, has to show one.
    Win();
    WatchAdvertisement();
    EXPECT_EQ(game.Events("ad").size(), 1u);
    EXPECT_EQ(SpawnsWithin(5), 1);
}

TEST_F(LevelFlow, GoesOnWithoutTheAdvertisingManagerAndTheTracker) {
    LaunchWith(R"({"Coins": "100", "Diamonds": 1})");
    game.Wait(2);  // Until the kits have nothing more to report.
    // Both singletons go away while the game is running, and every control used below must still
    // work without them.
    AdsManager::Instance->GetNode().Destroy();
    EventsTracker::Instance->GetNode().Destroy();
    for (const char* control :
         {"OnPressButton.Damage", "OnPressButton.Damage", "OnClickShopBtn", "OnClikckAddDaimondPackOnAd",
          "OnClickBackShopBtn", "LevelStart", "OnClickPauseBtn", "OnClickHomeBtn"}) {
        game.Tap(control);
    }
    EXPECT_EQ(Prefs_Manager::Damage_Lvl(), 3);
    Lose();
    game.Tap("OnClick2XBtn");
    game.Tap("OnClickNextBtn");
    Win();
    game.Tap("OnClickWin2XBtn");
    AwaitNextLevel();
    EXPECT_EQ(Prefs_Manager::UserLevel(), 1);
    // Neither tap on a double reward pays anything here: the loss brings 10, the win 10 and 100.
    // Nothing of the saved 100 is in the total.
    EXPECT_EQ(Prefs_Manager::Coins(), 10 + 10 + 100);
}

}  // namespace
