/*
 * Checks that advertising settings with no reader yet are still loaded from ads.json under the
 * right names and types. The same fields are first patched to values that differ from their
 * defaults and then left out, and after a relaunch the loaded settings are compared as one tuple.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "monetization/ads/AdsManager.h"
#include "support/GameTest.h"

namespace {

using AdvertisingData = GameTest;

constexpr const char* kUnreadFields = R"({"settings": {
    "admobBannerSize": "Half", "screenRectPointX": 0.25, "screenRectPointY": 0.75, "showBannerOnLoad": true,
    "bannerAdSdkType": "Admob", "eventsSdkType": "GoogleAnalytics",
    "showLogsOnEditor": true, "showLogsOnDevice": true, "showLogsOnAndroidToast": true}})";

constexpr const char* kUnreadFieldsLeftOut = R"({"settings": {
    "admobBannerSize": null, "screenRectPointX": null, "screenRectPointY": null, "showBannerOnLoad": null,
    "bannerAdSdkType": null, "eventsSdkType": null,
    "showLogsOnEditor": null, "showLogsOnDevice": null, "showLogsOnAndroidToast": null}})";

// The fields that nothing reads yet.
auto Unread(const AdsSetting& set) {
    // The order here must match the expected rows below, which are filled by position.
    return std::tuple(set.admobBannerSize, set.screenRectPointX, set.screenRectPointY, set.showBannerOnLoad,
                      set.bannerAdSdkType, set.eventsSdkType, set.showLogsOnEditor, set.showLogsOnDevice,
                      set.showLogsOnAndroidToast);
}

TEST_F(AdvertisingData, SetsEveryFieldOfTheSettingsByItsNameOrLeavesItsDefault) {
    const struct {
        const char* patch;
        decltype(Unread(AdsSetting())) read;
    } cases[] = {
        {kUnreadFields,
         {BannerWidth::Half, 0.25f, 0.75f, true, AdSdkType::Admob, EventsTracker::SDKType::GoogleAnalytics, true, true,
          true}},
        {kUnreadFieldsLeftOut,
         {BannerWidth::Full, 0.5f, 1.0f, false, AdSdkType::Applovin, EventsTracker::SDKType::None, false, false,
          false}},
    };
    // The second patch is laid over the first without a reset. That works because it names the
    // same nine fields, so a value such as 0.25 must give way to the default 0.5.
    for (const auto& [patch, read] : cases) {
        PatchData("ads.json", patch);
        game.Relaunch();
        EXPECT_EQ(Unread(AdsManager::Settings()), read) << patch;
    }
}

}  // namespace
