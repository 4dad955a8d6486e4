/*
 * Checks when interstitials, rewarded advertisements and app opens are let through or refused, and
 * what they leave behind: results, events, time scale, the gap and new loads. A test launches with
 * its settings, waits until the other conditions are met, changes one of them and asks for an
 * advertisement; Watch() then lets it run for some seconds and closes it. Outcomes of reward
 * requests collect in results, which tests that loop over cases clear themselves. Failures to show
 * are set in the profile of the running kit, after loading has succeeded.
 */
#include "ab_testing/AbTestListener.h"
#include "content/ads/TimedScreens.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/SplashScreenManager.h"
#include "support/AdsTest.h"

namespace {

using namespace KV::AbTesting;

constexpr AdSdkType kBothNetworks[] = {AdSdkType::Admob, AdSdkType::Applovin};

class Interstitials : public AdsTest {
protected:
    // Forgetting first limits the answer to this one request. No frame passes before the check, so
    // the advertisement has to open at once.
    bool Shows() {
        Forget();
        Ads().PlayInterstitialAd(AdLocation::WinPanel);
        return !AdsShown().empty();
    }
};

TEST_F(Interstitials, WaitForTheGapWhichCountsGameTimeAndIsNeverVeryShort) {
    settings.interstitialGap = 15;
    StartAndLoad();
    // The gap of 15 seconds is raised to about 20. At 19.9 seconds of game time the request is
    // refused, five seconds at scale 0 add nothing, and 0.2 more make 20.1, which is enough.
    game.Wait(19.9 - Time::Now());
    Time::SetScale(0);
    game.Wait(5);
    EXPECT_FALSE(Shows());
    Time::SetScale(1);
    game.Wait(0.2);
    EXPECT_TRUE(Shows());
    EXPECT_THAT(
        Sent("adImpressionCompleted"),
        ElementsAre("events: adType =Interstitial, mainNetwork=SimpleMax, subNetwork=None, placement=WinPanel"));
    // The interstitial just watched has restarted the gap, so the next request is refused.
    Watch(0);
    EXPECT_FALSE(Shows());
}

TEST_F(Interstitials, AreRefusedByEachRule) {
    const struct {
        std::function<void()> setUp;
        Texts log;
    } cases[] = {
        {[] { AdsManager::BlockInterstitials = true; }, {"is blocked"}},
        {[] { Ads().AdAtLevel = Prefs_Manager::UserLevel() + 1; }, {"Before Target Level"}},
        {[] { Ads().SetShowIntersitial(false); }, {"Block by Remote Config"}},
        {[] { Ads().SetShowIntersitial(true), QB_Extensions::SetAdsRemoved(true); }, {}},
    };
    for (const auto& [setUp, log] : cases) {
        StartAndLoad();
        // The gap has passed before the rule is set, so it cannot be the cause of the refusal.
        game.Wait(kGap);
        setUp();
        EXPECT_FALSE(Shows());
        EXPECT_EQ(Logged("Interstitial "), log);
    }
}

TEST_F(Interstitials, FollowTheMonetizationTest) {
    StartAndLoad();
    MonetizationAbTestJson test;
    test.adGap = 10;
    test.adAtLevel = 3;
    AbTestListener::InvokeForType(AbTestType::Monetization_Test, test);
    // A test of another type with default values must leave the gap of 10 and the level of 3 as
    // they are.
    AbTestListener::InvokeForType(AbTestType::Revenue_Test, RevenueAbTestJson());
    game.Wait(10.1);
    Prefs_Manager::SetUserLevel(2);
    // Refused at level 2 and shown at level 3, so the target level itself is included. The refused
    // request does not restart the gap.
    EXPECT_FALSE(Shows());
    Prefs_Manager::SetUserLevel(3);
    EXPECT_TRUE(Shows());
}

TEST_F(Interstitials, OnlyTheFirstNetworksCloseIsNoticed) {
    for (const AdSdkType network : kBothNetworks) {
        settings.interstitialAdPriority = network;
        StartAndLoad();
        int dismissals = 0;
        Ads().onInterstitialDismiss.Add(Ads(), [&] { ++dismissals; });
        game.Wait(kGap);
        // Stopped time shows who resumes the game: after a close by the first network the scale is
        // 1, after one by the second it stays 0. The callback and the new load follow the same
        // split.
        Time::SetScale(0);
        EXPECT_TRUE(Shows());
        Watch(0);
        const bool isFirst = network == AdSdkType::Admob;
        EXPECT_EQ(dismissals, isFirst ? 1 : 0);
        EXPECT_EQ(Time::Scale(), isFirst ? 1 : 0);
        EXPECT_EQ(Calls("first: load Interstitial").size() + Calls("second: load").size(), isFirst ? 1u : 0u);
    }
}

TEST_F(Interstitials, AreReplacedAfterAFailureToShow) {
    for (const AdSdkType network : kBothNetworks) {
        settings.interstitialAdPriority = network;
        StartAndLoad();
        game.Wait(kGap);
        // Set only now, so the advertisement has loaded and the failure comes at the show. A
        // second later both networks must hold one again.
        ProfileOf(network).showing = KitProfile::Showing::Fails;
        EXPECT_FALSE(Shows());
        game.Wait(1);
        EXPECT_TRUE(Ads().admob->HasInterstitial(false) && Ads().applovin->HasInterstitial(false));
    }
}

TEST_F(Interstitials, PlayByThemselvesAfterTheGap) {
    settings.autoplayInterstitial = true;
    data.automaticInterstitial = {true, 2};
    StartAndLoad();
    int warnings = 0;
    Ads().beforeAutoInterstitialPlay.Add(Ads(), [&] { ++warnings; });
    game.Until("PlaceholderAd");
    // The gap runs out first, and the 2 seconds from the data are added to it. The callback runs
    // once for the whole wait.
    EXPECT_NEAR(Time::Now(), kGap + 2, 0.1);
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(Sent("adImpressionCompleted"), ElementsAre(testing::EndsWith("placement=Auto")));
}

TEST_F(Interstitials, PlayWhenThePlayerIsIdle) {
    settings.PlayIdleInterstital = true;
    settings.IdleAdTime = 30;
    StartAndLoad();
    game.Wait(20);
    // The touch restarts the idle count. The 26 seconds are measured from here, so the 20 idle
    // seconds before it do not shorten them.
    game.Drag(0.1f, 0.1);
    const double lastTouch = Time::Now();
    game.Until("PlaceholderAd");
    EXPECT_NEAR(Time::Now() - lastTouch, 26, 0.1);
}

using Rewards = AdsTest;

TEST_F(Rewards, AreSettledOnceWhateverTheKitDoes) {
    using enum KitProfile::Showing;
    // When the kit closes without reporting a reward, the time spent decides: 24 seconds are too
    // few, 26 are enough. With a normal showing, 4 seconds earn the reward and 1 does not.
    const struct {
        KitProfile::Showing showing;
        double seconds;
        bool earned;
    } cases[] = {{Normal, 4, true},
                 {Normal, 1, false},
                 {ClosesBeforeReward, 24, false},
                 {ClosesBeforeReward, 26, true},
                 {Fails, 0, false}};
    for (const AdSdkType network : kBothNetworks) {
        settings.rewardedAdPriority = network;
        StartAndLoad();
        // The cases share one launch, so a request left open by one of them would disturb the
        // next.
        for (const auto& [showing, seconds, earned] : cases) {
            SCOPED_TRACE(fmt::format("network {}, showing {}, {} s", int(network), int(showing), seconds));
            results.clear();
            Forget();
            ProfileOf(network).showing = showing;
            RequestReward();
            // Time in the background must not turn a failure into a reward.
            if (showing == Fails) {
                // Thirty seconds are more than the 26 that earn a reward above, so counting time
                // alone would pay here.
                game.Suspend(30);
            } else {
                Watch(seconds);
            }
            game.Wait(1);
            // Exactly one result for each request, even where a late reward and a close both could
            // settle it; one new load follows as well.
            EXPECT_THAT(results, ElementsAre(earned));
            EXPECT_EQ(Calls(network == AdSdkType::Admob ? "first: load Rewarded" : "second: load Rewarded").size(), 1u);
        }
        ProfileOf(network).showing = Normal;
        RequestReward();
        EXPECT_TRUE(game.IsShown("PlaceholderAd")) << "a failure must not block the next request";
    }
}

TEST_F(Rewards, ResumeTheGameAndRestartTheGap) {
    StartAndLoad();
    game.Wait(kGap);
    Time::SetScale(0);
    RequestReward();
    Watch(4);
    EXPECT_EQ(Time::Scale(), 1);
    // The timer counts down. It had run out during the wait, and the close sets it back to the
    // full gap.
    EXPECT_NEAR(Ads().adGapTimer, kGap, 0.2);
}

TEST_F(Rewards, FallBackToTheOtherNetworkAndThenApologiseTwice) {
    for (const AdSdkType priority : kBothNetworks) {
        const bool isFirst = priority == AdSdkType::Admob;
        settings.rewardedAdPriority = priority;
        kits.firstNetwork.fill = !isFirst;
        kits.secondNetwork.fill = isFirst;
        results.clear();
        StartAndLoad();
        // With both kits now empty, only the advertisement already loaded by the other network is
        // left. The first request uses it up and the second finds nothing.
        Running().profile.firstNetwork.fill = Running().profile.secondNetwork.fill = false;

        RequestReward();
        Watch(4);
        RequestReward();
        game.Step();
        EXPECT_THAT(AdsShown(), ElementsAre(isFirst ? "second Rewarded" : "first Rewarded"));
        EXPECT_THAT(results, ElementsAre(true, false));
        EXPECT_EQ(Reported("toast", "text"), Texts(2, "Sorry, No Ad is available right now"));
    }
}

TEST_F(Rewards, APendingRequestSurvivesOtherRequests) {
    StartAndLoad();
    RequestReward();
    // Refused with a line in the log but without a result, since the first request is still
    // waiting for its own.
    RequestReward();
    EXPECT_THAT(game.LogLines(), Contains("Already in a rewarded ad"));
    game.SetOnline(false);
    // Six seconds outlast the online check, which can be five seconds old, so the next request
    // sees the loss and fails without touching the pending one.
    game.Wait(6);
    RequestReward();
    EXPECT_THAT(results, ElementsAre(false));
    // Closes at once, but the seconds already spent on screen have earned the reward of the first
    // request.
    Watch(0);
    EXPECT_THAT(results, ElementsAre(false, true));
    EXPECT_THAT(Reported("toast", "text"), ElementsAre("No Internet Connection!"));
}

TEST_F(Rewards, SurviveARecheckInTheFrameOfTheShow) {
    settings.rewardedAdPriority = AdSdkType::Admob;
    StartAndLoad();
    RequestReward();
    // This check runs before the next frame. It must not replace the advertisement being shown or
    // lose its reward.
    Ads().admob->HasRewarded(true);
    Watch(4);
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(Rewards, TheRecheckRefillsThePreferredNetworkOnlyWhileTheOtherHasOne) {
    for (const bool otherHasOne : {true, false}) {
        kits.firstNetwork.fill = otherHasOne;
        kits.secondNetwork.fill = false;
        StartAndLoad();
        game.Wait(8);
        // The second network is preferred and empty. Eight seconds bring two refills while the
        // first network holds an advertisement, and none when both are empty.
        EXPECT_EQ(Calls("second: load Rewarded").size(), otherHasOne ? 2u : 0u);
    }
}

TEST_F(Rewards, AreAllThatIsLeftWhenAdvertisingIsRemoved) {
    // The second entry lets app opens follow the very first resume, so their absence below is due
    // to the removal alone.
    WriteSave(R"({"AdsRemoved": 1, "ShowAppOpenAfterwards": 1})");
    StartKits();
    game.Wait(5);
    EXPECT_THAT(Calls("first: load "), ElementsAre("Rewarded r1"));
    EXPECT_THAT(Calls("second: load "), ElementsAre("Rewarded r"));
    game.Suspend(1);
    game.Wait(2);
    RequestReward();
    Watch(4);
    EXPECT_THAT(AdsShown(), ElementsAre("second Rewarded"));
}

class AppOpens : public AdsTest {
protected:
    // Marks the first resume as already used, so that the tests can begin with one that counts. It
    // has to be saved before the launch.
    AppOpens() { WriteSave(R"({"ShowAppOpenAfterwards": 1})"); }

    bool FollowsAResume() {
        Forget();
        game.Suspend(1);
        game.Wait(0.8);
        return game.IsShown("PlaceholderAd");
    }
};

TEST_F(AppOpens, SkipTheFirstResumeOfAnInstallation) {
    // Replaces the save from the constructor with that of a new installation.
    WriteSave("{}");
    StartAndLoad();
    EXPECT_FALSE(FollowsAResume());
    EXPECT_TRUE(FollowsAResume());
    EXPECT_THAT(Sent("adImpressionCompleted"),
                ElementsAre("events: adType =AppOpen, mainNetwork=Simple_Admob, subNetwork=None, placement=UnPause"));
    StartAndLoad();
    // The skipped resume is remembered in the save, so the first resume after a new launch already
    // brings an app open.
    EXPECT_TRUE(FollowsAResume());
}

TEST_F(AppOpens, NeverFollowAnotherAdvertisementOrAnEarlyResume) {
    StartKits();
    EXPECT_FALSE(FollowsAResume());
    game.Wait(3);
    ASSERT_TRUE(FollowsAResume());
    Watch(0);
    game.Wait(3);
    // About three seconds after the close of the last app open, a resume is still too early.
    EXPECT_FALSE(FollowsAResume());
    game.Wait(2);

    RequestReward();
    Watch(4);
    game.Wait(2);
    // Closing the rewarded advertisement must not bring an app open by itself, whereas the
    // separate resume below does.
    EXPECT_THAT(AdsShown(), ElementsAre("second Rewarded"));
    EXPECT_TRUE(FollowsAResume());
}

TEST_F(AppOpens, ComeBackAfterAFailureToPresent) {
    kits.firstNetwork.showing = KitProfile::Showing::Fails;
    StartAndLoad();
    EXPECT_FALSE(FollowsAResume());
    game.Wait(3);
    EXPECT_THAT(Sent("failToload"), ElementsAre("events: adNetwork=Admob, adType=AppOpen, reason=Failed to show"));
    // The unit that failed is destroyed and the walk goes on to a2, instead of trying a1 again.
    EXPECT_THAT(Calls("first: "), ElementsAre("destroy AppOpen a1", "load AppOpen a2"));
    Running().profile.firstNetwork.showing = KitProfile::Showing::Normal;
    EXPECT_TRUE(FollowsAResume());
}

TEST_F(AppOpens, ShowOnceOverTheSplashAndHurryIt) {
    settings.showAppOpenOnLoad = true;
    Launch([] { BuildSplashScreen({.shown = true}); });
    Ads().Initialize_AdNetworks();
    Watch(1);
    ASSERT_TRUE(game.WaitFor([] { return !SplashScreenManager::isLoading; }));
    // An unhurried splash takes over six seconds, so ending before 2.5 shows that the app open
    // sped it up.
    EXPECT_LT(Time::Now(), 2.5);
    game.Wait(10);
    EXPECT_THAT(AdsShown(), ElementsAre("first AppOpen"));
}

}  // namespace
