#pragma once

#include <string>
#include <vector>

#include "monetization/ads/AdTypes.h"
#include "monetization/analytics/EventsTracker.h"
#include "platform/kits/ConsentKit.h"
#include "platform/kits/FirstNetworkKit.h"
#include "platform/kits/SecondNetworkKit.h"

struct Sprite;

// The designers' advertising settings. The gap and the priorities change as the game runs, and are never saved.
struct AdsSetting {
    void OverrideAllPrioritiesTo(AdSdkType prioritySdk) { interstitialAdPriority = rewardedAdPriority = prioritySdk; }

    // The first network's units, tried in order.
    std::vector<std::string> interstitialIds;
    std::vector<std::string> rewardedIds;
    std::vector<std::string> bannerIds;
    std::vector<std::string> appOpenIds;

    // The second network's key, units and test devices.
    std::string maxSDKKey;
    std::string maxBanner;
    std::string maxInterstitial;
    std::string maxRewarded;
    std::vector<std::string> maxTestGoogleAdvIds;

    FirstNetworkKit::BannerPosition admobBannerPos = FirstNetworkKit::BannerPosition::Bottom;
    SecondNetworkKit::BannerPosition applovinBannerPos = SecondNetworkKit::BannerPosition::BottomCenter;

    bool debugLogs = false;
    bool showDebugOnToast = false;

    // Seconds.
    int interstitialGap = 0;
    int IdleAdTime = 0;
    float AdsCheckingTime = 4;

    bool PlayIdleInterstital = false;
    bool showMediationOn3Gb = false;
    bool autoplayInterstitial = false;
    bool showAppOpenOnLoad = false;
    bool testAds = false;
    bool AllowtoCheckRewardedad = true;
    bool blockInterstitials = false;
    bool blockBanner = false;

    // The network that is asked first.
    AdSdkType interstitialAdPriority = AdSdkType::Applovin;
    AdSdkType rewardedAdPriority = AdSdkType::Applovin;

    bool showConsentMsg = false;
    bool tagForUnderAgeOfConsent = false;
    ConsentKit::Geography debugGeography = ConsentKit::Geography::Disabled;

    const Sprite* adLoadingIcon = nullptr;

    // The attribution kit.
    bool UseSolarEngine = false;
    std::string SolorEnginAppKey;

    // Nothing reads these yet.
    BannerWidth admobBannerSize = BannerWidth::Full;
    float screenRectPointX = 0.5f;
    float screenRectPointY = 1;
    bool showBannerOnLoad = false;
    AdSdkType bannerAdSdkType = AdSdkType::Applovin;
    EventsTracker::SDKType eventsSdkType = EventsTracker::SDKType::None;
    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
};
