/*
 * Checks how the game gets from consent to the menu, by launching it with various saves, kits and
 * devices. Consent opens the way, the bar runs, and the menu follows. The tests interrupt this
 * path at different points and look at the percentage, the flags or the active scene.
 */
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "presentation/loading/SplashLoading.h"
#include "support/ScreenTest.h"

namespace {

using Loading = ScreenTest;

TEST_F(Loading, NothingStartsWithoutConsentWhichCountsOnceLoadingIsComplete) {
    game.Launch();
    game.Wait(20);
    EXPECT_EQ(game.TextOf("percentageText"), "0%");
    EXPECT_FALSE(AdsManager::loadingFinished);
    game.Tap("OnClickConsent");

    // The first launch ended right after the tap, before loading was complete, so the panel has to
    // be answered again.
    game.Relaunch();
    game.Tap("OnClickConsent");
    game.Until("Menu");
    EXPECT_FALSE(SplashLoading::showIapPopUP);

    game.Relaunch();
    game.Step();
    EXPECT_FALSE(game.IsShown("consentPanel"));
    EXPECT_TRUE(SplashLoading::showIapPopUP);
    game.Until("Menu");
}

TEST_F(Loading, TheBarRunsOutByItselfWhenTheKitsHang) {
    PatchData("host/kits.json", R"({"service": {"starts": false}})");
    PatchData("interface.json", R"({"loadingTime": 2})");
    WriteSave(R"({"Quindrel": 1})");
    game.Launch();
    std::vector<int> percents;
    game.WaitFor([&] {
        // The menu is checked first, so the percentage is not read once the menu is up.
        if (game.IsShown("Menu")) return true;
        percents.push_back(std::stoi(game.TextOf("percentageText")));
        return false;
    });
    EXPECT_NEAR(Time::Now(), 2, 0.15);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    // The search needs the sorted list checked above and a reading below 30. The bar leaps from 27
    // to 30 or more.
    EXPECT_EQ(*(std::ranges::lower_bound(percents, 30) - 1), 27);
    EXPECT_EQ(percents.back(), 100);
}

TEST_F(Loading, DoesNotWaitOffline) {
    PatchData("host/device.json", R"({"online": false})");
    game.Launch();
    game.Tap("OnClickConsent");
    game.Until("Menu", 0.5);
}

TEST_F(Loading, AnUnsupportedDeviceStopsTheBarAndOffersTheWayOut) {
    game.Launch();
    game.Tap("OnClickConsent");
    Scenes::Find<SplashLoading>()->OpenNoRamPanel();
    game.Wait(20);
    EXPECT_EQ(Scenes::ActiveBuildIndex(), 0);
    EXPECT_TRUE(game.Locate("OnCLickExit"));
}

}  // namespace
