/*
 * Drives the wrappers of both networks against simulated kits and checks which units they request,
 * what they report and which advertisements they hold. Settings and kits are set before a launch,
 * while Running().profile changes a kit that is already running. Forget() clears the recorded
 * calls and events, so the expectations after it see only what follows. The threaded tests let
 * reports arrive from another thread and check that they are handled on the main thread and stay
 * within their own launch.
 */
#include <thread>

#include "platform/core/Node.h"
#include "support/AdsTest.h"

namespace {

class FirstNetwork : public AdsTest {
protected:
    // The periodic recheck starts rewarded loads of its own, which would upset the exact lists of
    // units expected here.
    FirstNetwork() { settings.AllowtoCheckRewardedad = false; }

    static AdNetworkAdmob& Wrapper() { return *Ads().admob; }

    // The units that one request tries before the waterfall comes to rest.
    Texts Tried(const std::string& format) {
        Forget();
        if (format == "Rewarded") {
            Wrapper().RequestRewardedAd();
        } else {
            Wrapper().RequestInterstitial();
        }
        game.Wait(15);
        return Calls("first: load " + format + " ");
    }
};

TEST_F(FirstNetwork, WalksItsUnitsWithThreeRetriesBetweenSuccesses) {
    settings.interstitialIds = settings.rewardedIds = {"1", "2", "3"};
    StartAndLoad();
    for (const std::string format : {"Interstitial", "Rewarded"}) {
        KitProfile::Network& kit = Running().profile.firstNetwork;
        kit.fill = false;
        // Moving on to the next unit costs a retry, and three are allowed until a load succeeds.
        // This pass spends two, from 1 to 2 and from 2 to 3, and the walk then returns to the top.
        EXPECT_THAT(Tried(format), ElementsAre("1", "2", "3"));
        EXPECT_EQ(Sent("failToload"), Texts(3, "events: adNetwork=Admob, adType=" + format + ", reason=No fill"));
        const std::vector<HostEvent> failures = game.Events("analytics");
        // Between two failures lie a pause of 1.2 seconds and the loading time of the next unit.
        EXPECT_NEAR(failures[1].t - failures[0].t, 1.2 + kit.loadSeconds, 0.05);
        // One retry is left, which leads from 1 to 2. The walk then rests, but its position has
        // already moved on to 3.
        EXPECT_THAT(Tried(format), ElementsAre("1", "2"));

        kit.fill = true;
        // The success at 3 gives the retries back but leaves the position where it is, so the next
        // request starts at 3 again, fails there and returns to the top.
        EXPECT_THAT(Tried(format), ElementsAre("3"));
        kit.fill = false;
        EXPECT_THAT(Tried(format), ElementsAre("3"));
        EXPECT_THAT(Tried(format), ElementsAre("1", "2", "3"));
    }
}

TEST_F(FirstNetwork, ReportsTheUnitThatFilledAndStartsFromTheTopAfterAClose) {
    settings.rewardedAdPriority = AdSdkType::Admob;
    kits.firstNetwork.unitsWithoutFill = {"r1"};
    StartAndLoad();
    RequestReward();
    Watch(4);
    EXPECT_THAT(Sent("ad_impression"), ElementsAre(testing::HasSubstr("ad_unit_name=r2")));
    // The walk had stopped at r2, yet the load after the close begins at r1 again. The shown
    // advertisement is destroyed before that.
    EXPECT_THAT(Calls("first: "), ElementsAre("destroy Rewarded r2", "load Rewarded r1"));
}

TEST_F(FirstNetwork, WrapsAroundItsAppOpenUnitsUntilTheRetriesRunOut) {
    kits.firstNetwork.unitsWithoutFill = {"a1", "a2"};
    StartKits();
    game.Wait(30);
    // One first load and three retries make four loads, going round the list of two twice. Unlike
    // the other formats, these failures send no event.
    EXPECT_THAT(Calls("first: load AppOpen "), ElementsAre("a1", "a2", "a1", "a2"));
    EXPECT_THAT(Sent("failToload"), IsEmpty());

    Forget();
    // Two forced shows with nothing ready lead to a single pass, a1 and then a2, and not to one
    // pass each.
    Ads().ShowAppOpenForceFully();
    Ads().ShowAppOpenForceFully();
    Running().profile.firstNetwork.unitsWithoutFill = {"a1"};
    game.Wait(30);
    EXPECT_THAT(Calls("first: load AppOpen "), ElementsAre("a1", "a2"));
    EXPECT_TRUE(AdsManager::isAppOpenReady());
}

TEST_F(FirstNetwork, RequestsNothingFromEmptyLists) {
    settings.interstitialIds = settings.rewardedIds = settings.appOpenIds = settings.bannerIds = {};
    StartKits();
    game.Wait(3);
    EXPECT_FALSE(Wrapper().HasInterstitial(true) || Wrapper().HasRewarded(true));
    Wrapper().RequestBanner();
    // With empty lists neither the queries nor the banner request may reach the kit, so only its
    // start-up calls remain.
    EXPECT_THAT(Calls("first: "), ElementsAre("configure", "start"));
}

TEST_F(FirstNetwork, DestroysAnAdvertisementThatALaterLoadReplaces) {
    StartAndLoad();
    for (int request = 0; request < 2; ++request) {
        Wrapper().RequestInterstitial();
        Wrapper().RequestAppOpenAd();
    }
    Forget();
    game.Wait(1);
    // The old advertisements go when their replacements arrive, not when these are requested, as
    // both destroys come after Forget(). Although each format was requested twice, only one
    // replacement follows.
    EXPECT_THAT(calls, ElementsAre("first: destroy Interstitial i1", "first: destroy AppOpen a1"));
    EXPECT_TRUE(Wrapper().HasInterstitial(false) && Wrapper().isAppopenLoaded());
}

TEST_F(FirstNetwork, KeepsABannerReadyForUse) {
    kits.firstNetwork.unitsWithoutFill = {"b1"};
    StartAndLoad();
    Wrapper().RequestBanner();
    // A show before the banner has loaded is not remembered: b2 fills later, but nothing appears
    // until the show is asked for again.
    Wrapper().ShowBanner();
    game.Wait(3);
    EXPECT_THAT(Calls("first: load Banner "), ElementsAre("b1", "b2"));
    EXPECT_THAT(Sent("failToload"), ElementsAre("events: adNetwork=Admob, adType=Banner, reason=response for b1"));
    EXPECT_THAT(AdsShown(), IsEmpty());

    Wrapper().ShowBanner();
    game.Wait(0.1);
    EXPECT_TRUE(AdsManager::BannerIsVisible);
    EXPECT_THAT(Sent("ad_impression"), ElementsAre(testing::HasSubstr("ad_unit_name=b2, ad_format=Admob_Banner")));

    Forget();
    // A move reaches both networks, even though only the first has a banner on screen.
    Ads().RepositionBanner(FirstNetworkKit::BannerPosition::Top, SecondNetworkKit::BannerPosition::TopLeft);
    Wrapper().DestroyBanner();
    EXPECT_THAT(calls,
                ElementsAre("first: move Banner to Top", "second: move Banner to TopLeft", "first: destroy Banner b2"));
    EXPECT_FALSE(AdsManager::BannerIsVisible || Wrapper().BannerLoaded);
}

TEST_F(FirstNetwork, ReportsDieWithTheirWrapper) {
    StartAndLoad();
    Wrapper().RequestAppOpenAd();
    // The load is still under way when the node goes. Its late report must neither mark an
    // advertisement as ready nor start another load.
    Ads().GetNode().Destroy();
    game.Wait(1);
    EXPECT_THAT(Calls("first: load"), ElementsAre(" AppOpen a1"));
    EXPECT_FALSE(AdsManager::isAppOpenReady());
}

using SecondNetwork = AdsTest;

TEST_F(SecondNetwork, AShowWithNothingReadyFailsWithoutAnImpression) {
    kits.secondNetwork.fill = false;
    StartAndLoad();
    RequestReward();
    Forget();
    // No frame passes after the request, so it is still pending when this show fails. The failure
    // settles it once, with false, and asks for a new load.
    Ads().applovin->ShowRewardedAd(AdLocation::Testing);
    EXPECT_THAT(game.LogLines(), ElementsAre("Rewarded Ad is not available"));
    EXPECT_THAT(calls, ElementsAre("second: load Rewarded r"));
    EXPECT_THAT(Sent("adImpressionCompleted"), IsEmpty());
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(SecondNetwork, PaysAlthoughGameTimeHasStoodStillSinceItsStart) {
    Launch();
    Time::SetScale(0);
    Ads().Initialize_AdNetworks();
    game.Wait(3);
    // This request finds nothing loaded and fails. The one a second later succeeds, so nothing
    // between load and reward may depend on game time, which stands still.
    RequestReward();
    game.Wait(1);
    RequestReward();
    Watch(4);
    EXPECT_THAT(AdsShown(), ElementsAre("second Rewarded"));
    EXPECT_THAT(results, ElementsAre(false, true));
}

// As in the window, where the first network and the attribution kit report from a thread of their own.
class ThreadedReports : public AdsTest {
protected:
    ThreadedReports() {
        settings.OverrideAllPrioritiesTo(AdSdkType::Admob);
        // With each first unit empty, every format needs a failure report from the thread before
        // its second unit is tried.
        kits.firstNetwork.unitsWithoutFill = {"r1", "i1", "a1", "b1"};
    }

    void StartThreaded() {
        Launch();
        // The switch needs the running game, so it follows the launch, and it precedes the start
        // so that the start-up reports come from the thread too.
        Running().ReportFromOwnThread();
        Ads().Initialize_AdNetworks();
    }

    // The simulated clock would outrun the thread, so each frame gives it a turn.
    bool Eventually(const std::function<bool()>& condition) {
        constexpr double kPatience = 600;
        const auto afterItsTurn = [&] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return condition();
        };
        return game.WaitFor(afterItsTurn, kPatience);
    }
};

TEST_F(ThreadedReports, ReachTheGameInOrderOnTheMainThread) {
    StartThreaded();
    // A default id matches no running thread, so the later comparison also proves that the
    // callback ran.
    std::thread::id startedOn;
    AdsManager::OnAdmobInitSuccess = [&] { startedOn = std::this_thread::get_id(); };
    ASSERT_TRUE(Eventually([] { return Ads().admob->HasRewarded(false) && AdsManager::AllSDKsInitialized; }));
    ASSERT_TRUE(Eventually([] { return EventsTracker::Instance->SolarEngineInitialized; }));
    EXPECT_EQ(startedOn, std::this_thread::get_id());

    Ads().admob->RequestBanner();
    ASSERT_TRUE(Eventually([] { return Ads().admob->BannerLoaded; }));

    Forget();
    RequestReward();
    Watch(4);
    ASSERT_TRUE(Eventually([] { return Ads().admob->HasRewarded(false); }));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Sent("impression").size(), 1u);
}

TEST_F(ThreadedReports, NeverCrossIntoTheNextLaunch) {
    for (int launch = 0; launch < 10; ++launch) {
        StartThreaded();
        // Checked before any frame has run: a report left over from the previous launch would show
        // up here as a network that is already started.
        EXPECT_FALSE(Ads().admob->isAppopenLoaded() || Ads().admob->isInitialized);
        ASSERT_TRUE(Eventually([] { return Ads().admob->isInitialized; }));
        // The burst can leave reports under way when the next round replaces the game after a
        // single frame.
        for (int request = 0; request < 200; ++request) Ads().admob->Initialize();
        game.Step(1);
    }
}

}  // namespace
