#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "content/ads/AdvertisingManagers.h"
#include "content/data/AdsData.h"
#include "host/standins/kits/KitContext.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Time.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// One scene with the advertising managers, on the stand-in kits. A test edits `settings` and `kits`, then launches.
class AdsTest : public GameTest {
protected:
    using Texts = std::vector<std::string>;

    static constexpr int kGap = 20;

    AdsTest() {
        // Replaces the settings as a whole, so a field not named here takes its default.
        settings = {.interstitialIds = {"i1", "i2", "i3"},
                    .rewardedIds = {"r1", "r2", "r3"},
                    .bannerIds = {"b1", "b2"},
                    .appOpenIds = {"a1", "a2"},
                    .maxBanner = "b",
                    .maxInterstitial = "i",
                    .maxRewarded = "r",
                    .debugLogs = true,
                    .interstitialGap = kGap,
                    .UseSolarEngine = true};
        data.tracker = {.MaxAdRevenueThershold = 100, .minRevenueThershold = 100, .showLogsOnDevice = true};
    }

    // addToScene runs after the managers are built, in the same scene. The builder reads `data`
    // when the scene is built, so edits to the settings have to come before this call.
    void Launch(std::function<void()> addToScene = [] {}) {
        LaunchScene([=, this] {
            BuildAdvertisingManagers(data);
            addToScene();
        });
        // Installed after the first frame and before StartKits initializes the networks. This is a
        // copy: later edits to `kits` do not reach the running game, but edits through ProfileOf
        // do.
        Running().profile = kits;
        Running().onCall = [this](std::string call) { calls.push_back(std::move(call)); };
        Forget();
    }

    // Launches and runs the start-up sequence. Answers how long it took.
    double StartKits(std::function<void()> addToScene = [] {}) {
        Launch(std::move(addToScene));
        Ads().Initialize_AdNetworks();
        // A timeout is recorded as a failure and the test goes on, since gtest's fatal assertions
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(game.WaitFor([] { return *AdsManager::AllSDKsInitialized; }));
        return Time::RealNow();
    }

    // Then lets the first loads end, and forgets all that has happened.
    void StartAndLoad(std::function<void()> addToScene = [] {}) {
        StartKits(std::move(addToScene));
        game.Wait(3);
        Forget();
    }

    // Leaves `results` alone, so reward answers add up over the whole test.
    void Forget() {
        calls.clear();
        game.ClearEvents();
    }

    void RequestReward() {
        Ads().PlayRewardedAd([this](bool earned) { results.push_back(earned); }, AdLocation::Cash2X);
    }

    // Leaves the advertisement up for that long, closes it and lets the reports arrive.
    void Watch(double seconds) {
        game.Wait(seconds);
        game.Tap("CloseAd");
        game.Wait(0.1);
    }

    static AdsManager& Ads() { return *AdsManager::Instance; }
    KitContext& Running() const { return game.GetHandset().GetKitContext(); }
    // Edits the profile in use, so it needs a launch first. Any network other than Admob gets the
    // second profile.
    KitProfile::Network& ProfileOf(AdSdkType network) const {
        return network == AdSdkType::Admob ? Running().profile.firstNetwork : Running().profile.secondNetwork;
    }

    // What follows `prefix` in each text that begins with it.
    static Texts After(std::string_view prefix, const Texts& texts) {
        Texts rests;
        for (const std::string& text : texts) {
            if (text.starts_with(prefix)) rests.push_back(text.substr(prefix.size()));
        }
        return rests;
    }
    Texts Calls(std::string_view prefix) const { return After(prefix, calls); }
    Texts Logged(std::string_view prefix) const { return After(prefix, game.LogLines()); }

    // "first Rewarded"
    Texts AdsShown() const {
        Texts shown;
        for (const HostEvent& ad : game.Events("ad")) shown.push_back(ad.Text("network") + " " + ad.Text("format"));
        return shown;
    }

    // Each event of that name as "kit: key=value, key=value".
    Texts Sent(std::string_view name) const {
        Texts sent;
        for (const HostEvent& event : game.Events("analytics")) {
            if (event.Text("name") != name) continue;
            std::string text = event.Text("kit") + ":";
            for (const auto& parameter : event.params) {
                // The colon is last only before the first parameter, which picks the separator:
                // kit "k" with a=1 and b=2 gives "k: a=1, b=2", and without parameters just "k:".
                text += (text.back() == ':' ? " " : ", ") + parameter.first + "=" + event.Text(parameter.first);
            }
            sent.push_back(text);
        }
        return sent;
    }

    AdsData data;
    // Refers into `data`, so an edit here is what Launch builds from. `data` has to be declared
    // first, as it must exist when this is bound.
    AdsSetting& settings = data.settings;
    KitProfile kits;
    Texts calls;
    std::vector<bool> results;
};
