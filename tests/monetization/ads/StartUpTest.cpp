/*
 * Follows the start-up of the advertising, attribution and event kits through its order, memory
 * limits, network losses, time-outs and consent. Initialize_AdNetworks() sets the sequence going,
 * and waiting on the simulated clock lets each kit start or time out before the next has its turn.
 * Two flags tell how far it came: loadingFinished also turns true when the start is given up for
 * now, AllSDKsInitialized only after a full run. Settings, kits and device data are set before the
 * launch that uses them.
 */
#include "support/AdsTest.h"

namespace {

class StartUp : public AdsTest {
protected:
    // Keeps only the calls that begin a kit's start, so that configuration and loads do not blur
    // the order.
    Texts Starts() const {
        Texts starts;
        std::ranges::copy_if(calls, std::back_inserter(starts), [](const std::string& call) {
            return call.ends_with("start") || call.ends_with("check") || call.ends_with("prepare");
        });
        return starts;
    }
};

TEST_F(StartUp, StartsEachKitOnceAndInOrder) {
    Launch();
    Ads().Initialize_AdNetworks();
    // A second call while the first is under way must not start a kit again, nor must the later
    // one after the end.
    Ads().Initialize_AdNetworks();
    game.Wait(1.4);
    EXPECT_FALSE(AdsManager::loadingFinished);
    game.Wait(0.4);
    EXPECT_TRUE(AdsManager::loadingFinished && AdsManager::AllSDKsInitialized);
    Ads().Initialize_AdNetworks();
    game.Wait(5);

    EXPECT_THAT(Starts(), ElementsAre("service: check", "first: start", "attribution: prepare", "attribution: start",
                                      "second: start", "events: start"));
    EXPECT_THAT(Calls("first: load "), ElementsAre("AppOpen a1", "Rewarded r1", "Interstitial i1"));
    EXPECT_THAT(Calls("second: load "), ElementsAre("Rewarded r", "Interstitial i"));
    EXPECT_THAT(Calls("consent"), IsEmpty());
    EXPECT_THAT(Logged("EventsTracker: Log: "), ElementsAre("Events SDKs Initialized"));
    EXPECT_TRUE(game.GetHandset().GetDevice().screenStaysOn);
}

TEST_F(StartUp, MemoryDecidesWhichKitsStart) {
    // Sizes are rounded up to tenths first. 2049 MB count as 2.1 GB and pass the lower limit, 2048
    // do not, and an unknown size of 0 starts nothing. The second network needs more than 3 GB, or
    // exactly 3 with the setting: 3072 depends on it, 3073 counts as 3.1 and does not.
    const struct {
        int megabytes;
        bool allowedOn3Gb, anyKit, secondNetwork;
    } cases[] = {{0, true, false, false},    {2048, true, false, false}, {2049, true, true, false},
                 {3072, false, true, false}, {3072, true, true, true},   {3073, false, true, true}};
    for (const auto& [megabytes, allowedOn3Gb, anyKit, secondNetwork] : cases) {
        SCOPED_TRACE(megabytes);
        PatchData("host/device.json", fmt::format(R"({{"memoryMB": {}}})", megabytes));
        settings.showMediationOn3Gb = allowedOn3Gb;
        Launch();
        Ads().Initialize_AdNetworks();
        // When no kit may start, the loading screen is released at once instead of waiting for a
        // sequence that never runs.
        EXPECT_EQ(AdsManager::loadingFinished, !anyKit);
        game.Wait(3);
        EXPECT_EQ(calls.empty(), !anyKit);
        EXPECT_EQ(Ads().applovin->isInitialized, secondNetwork);
        // Without the second network, rewarded requests have to prefer the first.
        EXPECT_EQ(Ads().adsSettings->rewardedAdPriority == AdSdkType::Admob, anyKit && !secondNetwork);
    }
}

TEST_F(StartUp, OfflineReleasesTheLoadingScreenAndRetriesOnGameTime) {
    Launch();
    game.SetOnline(false);
    Ads().Initialize_AdNetworks();
    // Being offline must not hold the player on the loading screen, so it is released before any
    // kit has started.
    EXPECT_TRUE(AdsManager::loadingFinished);
    game.Wait(11);
    EXPECT_EQ(Logged("Checking for internet").size(), 3u);

    game.SetOnline(true);
    // The pause between checks counts game time. Twenty seconds at scale 0 therefore start nothing
    // although the network is back, and seven at scale 1 cover the next check and the whole start.
    Time::SetScale(0);
    game.Wait(20);
    EXPECT_THAT(calls, IsEmpty());
    Time::SetScale(1);
    game.Wait(7);
    EXPECT_TRUE(AdsManager::AllSDKsInitialized);
}

TEST_F(StartUp, ARestartAfterALossBetweenStepsCountsNothingTwice) {
    // Six seconds keep the second network starting while the connection drops at 2 s, so the loss
    // is noticed before the event kits have their turn.
    kits.secondNetwork.startSeconds = 6;
    Launch();
    Ads().Initialize_AdNetworks();
    game.Wait(2);
    game.SetOnline(false);
    game.Wait(6);
    EXPECT_TRUE(AdsManager::loadingFinished && !AdsManager::AllSDKsInitialized);
    EXPECT_THAT(Calls("events"), IsEmpty());

    game.SetOnline(true);
    game.Wait(30);
    EXPECT_TRUE(AdsManager::AllSDKsInitialized);
    EXPECT_EQ(Calls("service: check").size(), 1u);
    // The sequence runs again from the top. The service, already up, passes in 0.00 s without
    // another check, while the second network is started once more.
    EXPECT_EQ(Calls("second: start").size(), 2u);
    EXPECT_EQ(Logged("Applovin: Initialized").size(), 2u);
    EXPECT_THAT(Logged("Firebase initialized in "), Contains("0.00s"));

    Forget();
    RequestReward();
    Watch(4);
    EXPECT_THAT(results, ElementsAre(true));
    // The second network has reported its start twice. If its listeners had been added twice as
    // well, the impression would be counted double here.
    EXPECT_EQ(Sent("ad_impression").size(), 1u);
    EXPECT_THAT(Calls("second: load "), ElementsAre("Rewarded r"));
}

TEST_F(StartUp, GoesOnPastKitsThatNeverStart) {
    for (KitProfile::StartUp* kit : std::initializer_list<KitProfile::StartUp*>{
             &kits.service, &kits.firstNetwork, &kits.attribution, &kits.secondNetwork, &kits.events}) {
        kit->starts = false;
    }
    Launch();
    Time::SetScale(0);
    Ads().Initialize_AdNetworks();
    // The time-outs in order with the half-second pause after the first network: 5 + 8 + 0.5 + 5 +
    // 8, and then 4.9 of the last 5. The final kit is thus still being waited for.
    game.Wait(5 + 8 + 0.5 + 5 + 8 + 4.9);
    EXPECT_THAT(Logged("ByteBrew init"), IsEmpty());
    // Passes the last time-out. Time has stood still throughout, so the time-outs do not count
    // game time.
    game.Wait(2);
    for (const char* wait :
         {"Firebase init timed out after 5s", "Admob init timed out after 8s", "SolarEngine init timed out after 5s",
          "Applovin init timed out after 8s", "ByteBrew init timed out after 5s"}) {
        EXPECT_THAT(Logged(wait), ElementsAre(", continuing anyway")) << wait;
    }
    EXPECT_FALSE(AdsManager::loadingFinished) << "the last pause counts game time";
    Time::SetScale(1);
    game.Wait(0.6);
    EXPECT_TRUE(AdsManager::loadingFinished);

    RequestReward();
    EXPECT_THAT(results, ElementsAre(false));
    // A network that never started must not be asked for a load, even by a request that finds
    // nothing.
    EXPECT_THAT(Calls("first: load"), IsEmpty());
}

TEST_F(StartUp, LeavesOutAttributionWhenItIsSwitchedOffButStillPauses) {
    const double withAttribution = StartKits();
    settings.UseSolarEngine = false;
    // The start becomes shorter by exactly the kit's own starting time, so the pause next to it is
    // still there.
    EXPECT_NEAR(StartKits(), withAttribution - kits.attribution.startSeconds, 0.05);
    EXPECT_THAT(Calls("attribution"), IsEmpty());
    EXPECT_THAT(Logged("SolarEngine"), IsEmpty());
}

TEST_F(StartUp, TheFirstNetworkStartsOnlyWithConsent) {
    using enum KitProfile::ConsentOutcome;
    // A refusal is also logged as Obtained, so the answer itself decides and not the status. The
    // second network starts in all five cases.
    const struct {
        KitProfile::ConsentOutcome outcome;
        bool starts;
        const char* line;
    } cases[] = {{NotRequired, true, "Debug Consent=>NotRequired"},
                 {Accepted, true, "Debug Consent=>Obtained"},
                 {Refused, false, "Debug Consent=>Obtained"},
                 {UpdateFails, false, "The consent information could not be updated"},
                 {FormFails, false, "The consent form could not be loaded"}};
    settings.showConsentMsg = true;
    for (const auto& [outcome, starts, line] : cases) {
        SCOPED_TRACE(line);
        kits.consent.outcome = outcome;
        StartKits();
        EXPECT_EQ(Ads().admob->isInitialized, starts);
        EXPECT_EQ(Calls("first").empty(), !starts);
        EXPECT_THAT(game.LogLines(), Contains(line));
        EXPECT_TRUE(Ads().applovin->isInitialized);
    }
}

TEST_F(StartUp, TheConsentFormMayBeAnsweredAfterTheWaitHasRunOut) {
    settings.showConsentMsg = true;
    for (const bool accepts : {true, false}) {
        // Returns with the form still open, as the sequence has stopped waiting for it. Accepting
        // starts the first network afterwards, and refusing only closes the form.
        StartKits();
        game.Tap(accepts ? "AcceptConsent" : "RefuseConsent");
        game.Wait(1);
        EXPECT_FALSE(game.IsShown("ConsentForm"));
        EXPECT_EQ(Ads().admob->isInitialized, accepts);
    }
}

TEST_F(StartUp, TestModeUsesTestUnitsAndTestDevices) {
    settings.testAds = settings.showConsentMsg = settings.tagForUnderAgeOfConsent = true;
    settings.debugGeography = ConsentKit::Geography::Regulated;
    settings.maxTestGoogleAdvIds = {"phone", "tablet"};
    kits.consent.outcome = KitProfile::ConsentOutcome::Accepted;
    StartKits();
    EXPECT_THAT(calls, Contains("consent: update, under age true, geography Regulated, 1 test devices"));
    EXPECT_THAT(calls, Contains("first: load AppOpen ca-app-pub-3940256099942544/9257395921"));
    // The test devices have to be handed over before the kit starts.
    EXPECT_THAT(Calls("second: "), ElementsAre("2 test devices", "key", "start"));
}

TEST_F(StartUp, WithoutSettingsStartsNothingAndRefusesAdvertisements) {
    LaunchScene([this] { BuildAdvertisingManagers(data).adsSettings.reset(); });
    // This launch builds its own scene, so the recording of calls is connected by hand; otherwise
    // the empty list at the end would prove nothing.
    Running().onCall = [this](std::string call) { calls.push_back(call); };
    Ads().Initialize_AdNetworks();
    EXPECT_TRUE(AdsManager::loadingFinished);

    // Longer than the gap, so the interstitial is refused for want of settings and not for being
    // early.
    game.Wait(kGap + 1);
    Ads().PlayInterstitialAd(AdLocation::Testing);
    RequestReward();
    Ads().ShowAppOpenForceFully();
    EXPECT_THAT(game.LogLines(), ElementsAre("Ads Settings Reference not Found"));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(StartUp, LaterCopiesOfTheManagersDestroyThemselves) {
    Ref<AdsManager> copy;
    Ref<EventsTracker> copyOfTracker;
    Launch([&] {
        // Built in the same scene as the fixture's own managers. Both copies are gone when the
        // launch returns, and the remaining manager must still point to the surviving tracker.
        copy = BuildAdvertisingManagers(data);
        copyOfTracker = copy->eventsTracker;
    });
    EXPECT_FALSE(copy || copyOfTracker);
    EXPECT_EQ(Ads().eventsTracker, EventsTracker::Instance);
}

}  // namespace
