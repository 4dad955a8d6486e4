#pragma once

#include <optional>
#include <string>

#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdTypes.h"

struct ImpressionInfo;

// The second network's wrapper: one unit for each format, with no consent step, no waterfall and no retries.
class AdNetworkAppLovin final : public AdNetworkBase {
public:
    void OnDisable() override;

    void Initialize() override;

    bool HasInterstitial(bool doRequest) override;
    void RequestInterstitial();
    void ShowInterstitial(AdLocation Placement);

    bool HasRewarded(bool doRequest) override;
    void RequestRewardedAd();
    void ShowRewardedAd(AdLocation Placement);

    // The game uses none of these yet.
    void InitializeAppOpen();
    void LoadAppOpen();
    bool IsApplovinAppOpenReady() const;
    void ShowAppOpen(AdLocation PlaceMent);
    void RequestInterstitial2();
    void ShowBanner();
    void HideBanner();
    void RepositionBanner();
    void DestroyBanner();
    int InterCounter() const;
    void SetInterCounter(int value);

    bool BannerLoaded = false;
    bool MrecLoaded = false;

private:
    using Impression = std::optional<ImpressionInfo>;

    void Sdk_OnSdkInitializedEvent();

    void InitializeInterstitialAds();
    // Despite its name, it hears of failed loads, which are not retried.
    void Interstitial_OnAdLoaded() {}
    void Interstitial_OnAdRevenuePaidEvent(const Impression& information);

    void InitializeRewardedAds();
    void SubscribeToRewardedAds();
    void Rewarded_OnAdReceivedRewardEvent();
    void Rewarded_OnAdHiddenEvent();
    void Rewarded_OnAdFailedToShow();
    void Rewarded_OnAdRevenuePaidEvent(const Impression& information);

    void AppOpen_OnAdLoaded();
    void AppOpen_OnAdHidden();
    void AppOpen_OnAdRevenuePaid(const Impression& information);

    // Subscribed to nothing: the close of one of this network's interstitials goes unnoticed.
    void Interstitial_OnAdHiddenEvent();
    void Interstitial_OnAdDisplayed() {}
    void Interstitial_OnAdClicked() {}
    void Interstitial_OnAdRevenuePaidEvent2(const Impression& information);

    std::string _interstitialID;
    std::string _rewardedID;
    std::string _bannerID;
    // The banner is meant to be on screen.
    bool _bannerStatus = false;
    std::string _lastBannerLoadedNetwork;

    // The settings have no units for these yet.
    std::string _appOpenID;
    std::string _interstitialID2;
    bool _mrecStatus = false;
    std::string _lastMrecLoadedNetwork;
};
