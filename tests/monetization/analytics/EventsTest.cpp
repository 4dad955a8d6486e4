/*
 * Drives the analytics tracker and the revenue manager through launches of the game and compares,
 * word for word, what the kits received. The revenue tests either watch ads or hand an impression
 * straight to the manager, which forwards it at once and also adds it to two saved sums. A sum
 * that reaches its threshold goes out as an event of its own and starts again from zero. The sums
 * outlive a launch, so saves and device patches are written before the launch that has to read
 * them.
 */
#include "ab_testing/AbTestListener.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/analytics/RevenueManager.h"
#include "platform/storage/Prefs.h"
#include "presentation/hud/UpgradeType.h"
#include "support/AdsTest.h"

namespace {

using namespace KV::AbTesting;

EventsTracker& Tracker() { return *EventsTracker::Instance; }

using Events = AdsTest;

TEST_F(Events, KeepTheirNamesAndKeysToTheLetter) {
    StartAndLoad();
    Prefs_Manager::SetUserLevel(4);
    Tracker().TrackLevelProgressionStatus(ProgressStatusType::Failed, 3);
    // The wave event names the user level plus one, so 4 gives Level_5, while the level event
    // reports the 3 it was passed. The space in "waveIndex =2" belongs to the key and has to stay.
    Tracker().TrackeLevelWave(2, "barrels");
    Tracker().UpGradeUsed(UpgradeType::Damage, 6);
    EXPECT_THAT(Sent("levelFailed"), ElementsAre("events: levNum=3"));
    EXPECT_THAT(Sent("Level_5_WaveCrossed"), ElementsAre("events: waveIndex =2, waveDetails =barrels"));
    EXPECT_THAT(Sent("UpgradeUsed"), ElementsAre("events: upgradeType =Damage, diamondPrice=6"));
    EXPECT_EQ(game.LogLines().front(),
              "EventsTracker: EventLogged(ByteBrewAnalytics):levelFailed with properties: {levNum : 3}");
}

TEST_F(Events, AreDroppedWithOnlyAnErrorBeforeTheKitStartsAndSilentlyWhenSwitchedOff) {
    Launch();
    Tracker().TrackEvent("early");
    // An event that comes too early is lost, not queued: only "sent" reaches the kit further down.
    EXPECT_THAT(game.LogLines(), ElementsAre("Event Tracker: Error: LogEvent: Byte Brew Not Initialized"));

    Tracker().InitializeTracker();
    game.Wait(1);
    Tracker().TrackEvent("sent");
    Tracker().LogOnByteBrewAnalytics = false;
    Tracker().TrackEvent("muted");
    EXPECT_THAT(Reported("analytics", "name"), ElementsAre("sent"));
    EXPECT_THAT(Logged("EventsTracker: EventLogged"), ElementsAre("(ByteBrewAnalytics):sent"));
}

class Revenue : public AdsTest {
protected:
    static void Earn(double dollars) {
        RevenueManager::ReportRevenue_Applovin({dollars, "net", "r"}, AdType::Rewarded);
    }
};

TEST_F(Revenue, EachNetworksImpressionGoesToTheServiceAndToAttribution) {
    kits.firstNetwork.paid["Rewarded"] = 0.012345;
    kits.firstNetwork.currency = "EUR";
    kits.secondNetwork.paid["Interstitial"] = 0.002;
    settings.rewardedAdPriority = AdSdkType::Admob;
    StartAndLoad();
    RequestReward();
    Watch(4);
    game.Wait(kGap);
    Ads().PlayInterstitialAd(AdLocation::Auto);
    Watch(0);

    // The first network's amount passes through a float, so 0.012345 arrives widened as
    // 0.01234500017017126; the second network's 0.002 does not.
    EXPECT_THAT(Sent("ad_impression"),
                ElementsAre("service: ad_platform=Admob, ad_source=Simple Admob, ad_unit_name=r1, "
                            "ad_format=Admob_Rewarded, value=0.01234500017017126, currency=EUR",
                            "service: ad_platform=AppLovin, ad_source=Placeholder Exchange, ad_unit_name=i, "
                            "ad_format=Applovin_Interstitial, value=0.002, currency=USD"));
    // Attribution takes the revenue of a thousand impressions: 0.012345 * 1000 = 12.345 and 0.002
    // * 1000 = 2.
    EXPECT_THAT(Sent("impression"),
                ElementsAre("attribution: adPlatform=admob, mediationPlatform=admob, adId=r1, adType=1, ecpm=12.345, "
                            "currency=EUR, rendered=true",
                            "attribution: adPlatform=Placeholder Exchange, mediationPlatform=max, adId=i, adType=3, "
                            "ecpm=2, currency=USD, rendered=true"));
}

TEST_F(Revenue, AKitThatHasNotStartedHearsNothing) {
    for (const bool serviceStarts : {true, false}) {
        kits.service.starts = serviceStarts;
        kits.attribution.starts = !serviceStarts;
        StartAndLoad();
        // The count is saved and carries over into the second round, so only its difference says
        // whether this round was counted.
        const int counted = Prefs::GetInt("ImpressionCount");
        RequestReward();
        Watch(4);
        EXPECT_EQ(Sent("ad_impression").empty(), !serviceStarts);
        EXPECT_EQ(Prefs::GetInt("ImpressionCount") - counted, serviceStarts ? 1 : 0);
        EXPECT_EQ(Sent("impression").empty(), serviceStarts);
    }
}

TEST_F(Revenue, BothSumsSurviveARelaunchAndAChangeOfLanguage) {
    data.tracker = {.MaxAdRevenueThershold = 1, .minRevenueThershold = 0.5f, .impressionValue_ForRevenue = 3};
    PatchData("host/device.json", R"({"decimalSeparator": ","})");
    StartAndLoad();
    // The sum of 0.75 stays below 1 and the count of 2 below 3, so neither total is sent yet,
    // although 0.75 is past the minimum of 0.5.
    Earn(0.25);
    Earn(0.5);
    // One sum is saved with the device's separator, the other with a point. The first must still
    // read as 0.75 after the separator changes, or the totals below would fall short.
    EXPECT_EQ(Prefs::GetString("fb_revenue"), "0,75");
    EXPECT_EQ(Prefs::GetString("revenue_add_OnImpression"), "0.75");
    EXPECT_THAT(Reported("analytics", "name"), ElementsAre("ad_impression", "ad_impression"));

    PatchData("host/device.json", R"({"decimalSeparator": "."})");
    StartAndLoad();
    // Admob amounts come in millionths, so 500'000 is 0.5 and both sums reach 1.25. That passes
    // the maximum of 1, and the third impression completes the count. One event takes the currency
    // of this last impression, the other says USD.
    RevenueManager::ReportRevenue_Admob({500'000, "EUR"}, {"r1", AdType::Rewarded});
    EXPECT_THAT(Sent("custom_ad_impression"),
                ElementsAre("service: value=1.25, currency=EUR", "events: value=1.25, currency=EUR"));
    EXPECT_THAT(Sent("count_ad_impression"),
                ElementsAre("service: value=1.25, currency=USD", "events: value=1.25, currency=USD"));
    EXPECT_EQ(Prefs::GetString("fb_revenue"), "0");
    EXPECT_EQ(Prefs::GetString("revenue_add_OnImpression"), "0");
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("ImpressionCount", -1), 0);
}

TEST_F(Revenue, UnreadableSumsCountAsZeroAndOnlyOneSumTakesLosses) {
    // The count starts at the largest int, so another impression must not wrap it to a negative
    // number.
    WriteSave(R"({"fb_revenue": "lots", "revenue_add_OnImpression": "1,5", "ImpressionCount": 2147483647})");
    StartAndLoad();
    Earn(0.5);
    Earn(-0.125);
    EXPECT_EQ(Prefs::GetString("fb_revenue"), "0.5");
    EXPECT_EQ(Prefs::GetString("revenue_add_OnImpression"), "0.375");
    EXPECT_GT(Prefs::GetInt("ImpressionCount"), 0);
}

TEST_F(Revenue, ThresholdsFollowTheRevenueTest) {
    StartAndLoad();
    RevenueAbTestJson test;
    test.adRevThreshold = 0.5f;
    test.minRevThreshold = 0.75f;
    test.impThreshold = 1;
    AbTestListener::InvokeForType(AbTestType::Revenue_Test, test);
    // A test of another type must leave the thresholds alone.
    AbTestListener::InvokeForType(AbTestType::Iap_Packs_Test, IapPackAbTestJson());
    // Reaching the first threshold exactly is enough; the two entries are one for each receiving
    // kit. The other event has its one impression but still needs 0.75.
    Earn(0.5);
    EXPECT_EQ(Sent("custom_ad_impression").size(), 2u);
    EXPECT_THAT(Sent("count_ad_impression"), IsEmpty());
    Earn(0.25);
    // The first sum restarted and holds only 0.25, so nothing is added here. The second kept its
    // 0.5 and now reaches 0.75.
    EXPECT_EQ(Sent("custom_ad_impression").size(), 2u);
    EXPECT_EQ(Sent("count_ad_impression").size(), 2u);
}

}  // namespace
