/*
 * Fills AdsData from JSON, one Read overload for each struct, with the long list of settings split
 * over two helpers. The last Read starts from the top of the file and hands each nested object to
 * the overload for its type. Those overloads stand outside the unnamed namespace, beside the types
 * they fill, where argument-dependent lookup can find them. Required keys must be present, while
 * an absent optional key leaves the default from the struct.
 */
#include "content/data/AdsData.h"

#include "platform/storage/JsonReader.h"

namespace {

// The product is 86,400, one day in seconds.
constexpr double kLongestWait = 24 * 60 * 60;
// Since the minimum is above 0, a splashTime of 0 is refused even for a screen whose shown is
// false.
constexpr double kShortestScreen = 0.1;
constexpr double kLongestScreen = 60;

// Nothing here has a range. The keys are part of the file format, so renaming one breaks existing
// data files even if the field is renamed with it.
void ReadNetworks(JsonReader& json, AdsSetting& settings) {
    json.Optional("interstitialIds", settings.interstitialIds);
    json.Optional("rewardedIds", settings.rewardedIds);
    json.Optional("bannerIds", settings.bannerIds);
    json.Optional("appOpenIds", settings.appOpenIds);
    json.Optional("admobBannerSize", settings.admobBannerSize);
    json.Optional("admobBannerPos", settings.admobBannerPos);

    json.Optional("maxSDKKey", settings.maxSDKKey);
    json.Optional("maxBanner", settings.maxBanner);
    json.Optional("maxInterstitial", settings.maxInterstitial);
    json.Optional("maxRewarded", settings.maxRewarded);
    json.Optional("maxTestGoogleAdvIds", settings.maxTestGoogleAdvIds);
    json.Optional("applovinBannerPos", settings.applovinBannerPos);
    json.Optional("screenRectPointX", settings.screenRectPointX);
    json.Optional("screenRectPointY", settings.screenRectPointY);
    json.Optional("showMediationOn3Gb", settings.showMediationOn3Gb);

    json.Optional("bannerAdSdkType", settings.bannerAdSdkType);
    json.Optional("interstitialAdPriority", settings.interstitialAdPriority);
    json.Optional("rewardedAdPriority", settings.rewardedAdPriority);
}

// The three waits may be anything from 0 to a day. Odd spellings such as PlayIdleInterstital are
// the keys that the data file has to use.
void ReadPacing(JsonReader& json, AdsSetting& settings) {
    json.Optional("interstitialGap", settings.interstitialGap, 0, kLongestWait);
    json.Optional("blockInterstitials", settings.blockInterstitials);
    json.Optional("blockBanner", settings.blockBanner);
    json.Optional("autoplayInterstitial", settings.autoplayInterstitial);
    json.Optional("PlayIdleInterstital", settings.PlayIdleInterstital);
    json.Optional("IdleAdTime", settings.IdleAdTime, 0, kLongestWait);
    json.Optional("AllowtoCheckRewardedad", settings.AllowtoCheckRewardedad);
    json.Optional("AdsCheckingTime", settings.AdsCheckingTime, 0, kLongestWait);
    json.Optional("showAppOpenOnLoad", settings.showAppOpenOnLoad);
    json.Optional("showBannerOnLoad", settings.showBannerOnLoad);
}

}  // namespace

// Every field of the settings has a key of its own name, also those that nothing reads yet.
static void Read(JsonReader& json, AdsSetting& settings) {
    ReadNetworks(json, settings);
    ReadPacing(json, settings);

    json.Optional("showConsentMsg", settings.showConsentMsg);
    json.Optional("tagForUnderAgeOfConsent", settings.tagForUnderAgeOfConsent);
    json.Optional("debugGeography", settings.debugGeography);

    json.Optional("UseSolarEngine", settings.UseSolarEngine);
    json.Optional("SolorEnginAppKey", settings.SolorEnginAppKey);

    json.Optional("testAds", settings.testAds);
    json.Optional("debugLogs", settings.debugLogs);
    json.Optional("showDebugOnToast", settings.showDebugOnToast);
    json.Optional("eventsSdkType", settings.eventsSdkType);
    json.Optional("showLogsOnEditor", settings.showLogsOnEditor);
    json.Optional("showLogsOnDevice", settings.showLogsOnDevice);
    json.Optional("showLogsOnAndroidToast", settings.showLogsOnAndroidToast);
}

// The gap has the same limit of a day as the waits in ReadPacing. Without this object in the file,
// the automatic interstitial stays off.
static void Read(JsonReader& json, AdsData::AutomaticInterstitial& automatic) {
    json.Optional("playInterstitialAdAfterThisTime", automatic.playInterstitialAdAfterThisTime);
    json.Optional("invokeGapBeforeAutoInterstitialPlay", automatic.invokeGapBeforeAutoInterstitialPlay, 0,
                  kLongestWait);
}

// The three numbers are required so that their starting zeros cannot silently stand in for a
// forgotten value. The two log switches may be left out and then stay off.
static void Read(JsonReader& json, AdsData::Tracker& tracker) {
    json.Required("MaxAdRevenueThershold", tracker.MaxAdRevenueThershold);
    json.Required("minRevenueThershold", tracker.minRevenueThershold);
    json.Required("impressionValue_ForRevenue", tracker.impressionValue_ForRevenue);
    json.Optional("showLogsOnDevice", tracker.showLogsOnDevice);
    json.Optional("showLogsOnAndroidToast", tracker.showLogsOnAndroidToast);
}

// An object for a screen has to say whether it is shown; its other fields fall back to 7 and 0.7.
// The fill is a fraction, so 0.7 is accepted and 70 is refused.
static void Read(JsonReader& json, AdsData::Screen& screen) {
    json.Required("shown", screen.shown);
    json.Optional("splashTime", screen.splashTime, kShortestScreen, kLongestScreen);
    json.Optional("slowDownAtFill", screen.slowDownAtFill, 0, 1);
}

// A file without the two screens or the automatic interstitial is still complete, as their
// defaults leave them off.
void Read(JsonReader& json, AdsData& data) {
    json.Required("settings", data.settings);
    json.Required("tracker", data.tracker);
    json.Optional("automaticInterstitial", data.automaticInterstitial);
    json.Optional("splashScreen", data.splashScreen);
    json.Optional("loadingScreen", data.loadingScreen);
}
