/*
 * Plays the whole game together with its advertising, from launch through wins and losses back to
 * the menu. The fixture prepares the save and the remote settings before the launch, and its
 * helpers carry a run to its end and close any advertisement on the way. The tests count the
 * advertisements shown and compare coins and diamonds, also when the networks fail or the internet
 * comes late.
 */
#include "game/data/Enums.h"
#include "game/data/Prefs_Manager.h"
#include "game/level/LevelManager.h"
#include "monetization/analytics/FirebaseManager.h"
#include "presentation/hud/UiManager.h"
#include "support/AdsTest.h"

namespace {

// The whole game with its shipped advertising settings, but with no offers to open over the menu.
class GameWithAds : public AdsTest {
protected:
    GameWithAds() {
        WriteSave(R"({"Quindrel": 1, "ShowAppOpenAfterwards": 1})");
        PatchData("host/remote_config.json", R"({"Iap_Packs_Test": "{}"})");
    }

    void StartRun() {
        game.Tap("LevelStart");
        game.Wait(0.5);
    }

    // Closes any advertisement on the way.
    void AwaitMenu() {
        // Either may come first, depending on whether an advertisement is due, so the wait has to
        // accept both.
        ASSERT_TRUE(game.WaitFor([this] { return game.IsShown("CloseAd") || game.IsShown("Menu"); }));
        if (game.IsShown("CloseAd")) Watch(0);
        game.Until("Menu");
    }

    void Win() {
        StartRun();
        LevelManager::Instance->PlayerWin();
        AwaitMenu();
    }

    // With something to double.
    void Lose() {
        StartRun();
        UiManager::Instance->AiKill(HurdleType::AiMonster);
        LevelManager::Instance->PlayerDied();
        game.Until("OnClick2XBtn");
    }
};

TEST_F(GameWithAds, ReachesTheMenuQuicklyWithEveryKitStarted) {
    LaunchToMenu();
    EXPECT_LT(Time::RealNow(), 2.5);
    EXPECT_TRUE(FirebaseManager::hasInitialized && Ads().admob->isInitialized && Ads().applovin->isInitialized &&
                Ads().eventsTracker->SolarEngineInitialized);

    game.Wait(3);
    // Coming back from the suspension brings up the one advertisement expected. The ten seconds
    // after it would reveal a second.
    game.Suspend(5);
    Watch(1);
    game.Wait(10);
    EXPECT_THAT(AdsShown(), ElementsAre("first AppOpen"));
}

TEST_F(GameWithAds, PlaysInterstitialsBetweenLevelsAfterTheSecond) {
    LaunchToMenu();
    // The gap is waited out before each of these wins, so the first two stay free of
    // advertisements because of their place in the order and not because of the time.
    for (const std::size_t shownSoFar : {0, 0, 1, 2}) {
        game.Wait(Ads().AdsGapTime());
        Win();
        EXPECT_EQ(AdsShown().size(), shownSoFar);
    }
    // This win follows at once, without the wait, and must leave the count at two.
    Win();
    EXPECT_EQ(AdsShown(), Texts(2, "first Interstitial")) << "the gap has not passed";

    const std::string file = ReadWholeFile(save.Path() / "analytics.jsonl");
    for (const char* name : {"levelStarted", "levelCompleted", "adImpressionCompleted", "ad_impression"}) {
        EXPECT_THAT(file, testing::HasSubstr(name));
    }
}

TEST_F(GameWithAds, PaysTheFailPanelsAndTheShopsRewardsOnce) {
    LaunchToMenu();
    game.Wait(3);
    Lose();
    const double earned = Prefs_Manager::Coins();
    ASSERT_GT(earned, 0);
    game.Tap("OnClick2XBtn");
    Watch(4);
    AwaitMenu();
    // Exactly double: the reward is paid once, although the run's end and the way back to the menu
    // both follow the advertisement.
    EXPECT_EQ(Prefs_Manager::Coins(), 2 * earned);

    game.Tap("OnClickShopBtn");
    game.Tap("OnClikckAddDaimondPackOnAd");
    Watch(4);
    game.Tap("OnClickCloseRewardPanel");
    game.Wait(3);
    EXPECT_EQ(Prefs_Manager::Diamonds(), 1);
}

TEST_F(GameWithAds, StaysPlayableWhateverTheNetworksDo) {
    // Patches add up from pass to pass, so an entry also puts back what an earlier one broke: the
    // second sets starts to true again, and the third does the same for fill.
    for (const char* trouble : {R"({"starts": false})", R"({"starts": true, "fill": false})",
                                R"({"fill": true, "showing": "Fails"})", R"({"showing": "ClosesBeforeReward"})"}) {
        SCOPED_TRACE(trouble);
        PatchData("host/kits.json", fmt::format(R"({{"firstNetwork": {0}, "secondNetwork": {0}}})", trouble));
        RelaunchToMenu();
        game.Wait(40);
        Win();
        Lose();
        const double coins = Prefs_Manager::Coins();
        game.Tap("OnClick2XBtn");
        game.Wait(4);
        // An advertisement appears in some of these cases only. Closed at once, it earns nothing,
        // so the coins must stay as they were before the tap.
        if (game.IsShown("CloseAd")) Watch(0);
        game.Tap("OnClickNextBtn");
        AwaitMenu();
        EXPECT_EQ(Prefs_Manager::Coins(), coins);
    }
}

TEST_F(GameWithAds, StartsItsKitsWhenTheInternetComesAfterTheLoadingScene) {
    PatchData("host/device.json", R"({"online": false})");
    LaunchToMenu();
    game.SetOnline(true);
    // The launch took place offline, so the kits must start by themselves within 13 s of the
    // connection's return.
    game.Wait(13);
    EXPECT_TRUE(AdsManager::AllSDKsInitialized && FirebaseManager::hasInitialized);
}

TEST_F(GameWithAds, ShowsTheTimedScreensWhenTheDesignersAskForThem) {
    PatchData("ads.json", R"({"splashScreen": {"shown": true}, "loadingScreen": {"shown": true}})");
    PatchData("host/kits.json", R"({"events": {"startSeconds": 3}})");
    LaunchToMenu();
    EXPECT_TRUE(game.IsShown("SplashScreen") && game.IsShown("MrecLoadingScreen"));
    // The timed screens keep the start button out of reach, so no run can begin beneath them;
    // seven seconds later it can be found.
    EXPECT_FALSE(game.Locate("LevelStart"));
    game.Wait(7);
    EXPECT_TRUE(game.Locate("LevelStart"));
}

}  // namespace
