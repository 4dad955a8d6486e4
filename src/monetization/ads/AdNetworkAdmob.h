#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdTypes.h"
#include "platform/kits/ConsentKit.h"
#include "platform/kits/FirstNetworkKit.h"

// The first network's wrapper. It keeps one advertisement of each format loaded, walking the format's units as a
// waterfall when a load fails. The kit reports on any thread, so every handler here is reached through PostedReportTo.
class AdNetworkAdmob final : public AdNetworkBase {
public:
    // Starts the kit, after the consent flow if the settings ask for one.
    void ShowConsentAndInitialize();
    void Initialize() override;
    static void SetConfigurations();

    bool HasInterstitial(bool doRequest) override;
    void RequestInterstitial();
    // Only after HasInterstitial has answered true.
    void ShowInterstitial(AdLocation placement);

    bool HasRewarded(bool doRequest) override;
    void RequestRewardedAd();
    // Only after HasRewarded has answered true.
    void ShowRewardedAd(AdLocation Placement);

    bool isAppopenLoaded() const;
    void RequestAppOpenAd();
    void ShowAppOpen(AdLocation Placement);
    void DestroyAppOpen();

    // The game shows no banner yet (AdNetworkAdmobBanner.cpp).
    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void HideBanner2();
    void RepositionBanner();
    void DestroyBanner();

    int InterCounter() const;
    void SetInterCounter(int value);

    bool BannerLoaded = false;
    bool _bannerStatus2 = false;

    // Nothing reads these yet.
    bool MrecLoaded = false;
    bool BannerLoaded2 = false;

private:
    using Ad = std::shared_ptr<FirstNetworkKit::Ad>;
    using Banner = std::shared_ptr<FirstNetworkKit::Banner>;
    using LoadResult = FirstNetworkKit::LoadResult;
    using Error = std::optional<AdError>;

    // The fields and steps of the interstitial or the rewarded format, which follow the same rules.
    struct Waterfall {
        AdType type;
        FirstNetworkKit::Format format;
        const std::vector<std::string>& units;
        Ad& ad;
        int& index;
        int& retries;
        AdmobImpressionData& impression;
        std::string_view requestName;
        void (AdNetworkAdmob::*request)();
        void (AdNetworkAdmob::*onLoaded)(LoadResult);
        void (AdNetworkAdmob::*onFailedToLoad)(Error);
    };

    static constexpr int kMaxRetries = 3;

    static FirstNetworkKit::Request NewAdRequest() { return {}; }
    // Empty when there is none to ask for.
    static std::string ChooseUnit(AdType type, const std::vector<std::string>& units, int index);
    static void TrackShow(AdType type, std::string_view subNetwork, AdLocation placement);
    static void TrackFailure(AdType type, std::string_view reason);
    static void ReportRevenue(const PaidValue& value, SEAdType kind, const AdmobImpressionData& impression);
    void RetrySoon(std::string_view requestName, void (AdNetworkAdmob::*request)());

    void OnConsentInfoUpdated(ConsentKit::Error consentError);
    void OnConsentFormEnded(ConsentKit::Error formError);
    void HandleInitCompleteAction();
    Routine DeferHeavyAdLoads();

    Waterfall Interstitials();
    Waterfall RewardedAds();
    bool HasAd(const Waterfall& waterfall, bool doRequest);
    void Request(const Waterfall& waterfall);
    void TakeLoadResult(const Waterfall& waterfall, LoadResult result);
    void StepDown(const Waterfall& waterfall, const Error& error);
    void RequestFromTop(const Waterfall& waterfall);

    void OnInterstitialAdLoaded(LoadResult result);
    void InterstitialAd_OnAdFailedToLoad(Error error);
    void InterstitialAd_OnAdOpening() {}
    void InterstitialAd_OnAdFailedToShow(Error error);
    void InterstitialAd_OnAdClosed();
    void InterstitialAd_OnPaidEvent(PaidValue value);

    void OnRewardedAdLoaded(LoadResult result);
    void RewardedAd_OnAdFailedToLoad(Error error);
    void RewardedAd_OnAdOpening() {}
    void RewardedAd_OnAdFailedToShow(Error error);
    void RewardedAd_OnUserEarnedReward();
    void RewardedAd_OnAdClosed();
    void RewardedAd_OnPaidEvent(PaidValue value);

    void AppOpenResponse(LoadResult result);
    void ScheduleNextAppOpen();
    void PresentAppOpen(AdLocation placement);
    void LoadNextAppOpen();
    void AppOpenAd_OnAdDidPresentFullScreenContent();
    void AppOpenAd_OnAdFailedToPresentFullScreenContent(Error error);
    void AppOpenAd_OnAdDidDismissFullScreenContent();
    void AppOpenAd_OnPaidEvent(PaidValue value);

    void BannerView_OnAdLoaded();
    void BannerView_OnAdOpening() {}
    void BannerView_OnAdClosed();
    void BannerView_OnAdFailedToLoad(AdError error);
    void BannerView_OnPaidEvent(PaidValue value);

    // For each format: what is held, the position among its units, the retries since the last success, and the last
    // request.
    Ad _interstitialAd;
    int _interIndex = 0;
    int RequestCounterinter = 0;
    AdmobImpressionData _interImp;

    Ad _rewardedAd;
    int _rewardIndex = 0;
    int RequestCounterRewarded = 0;
    AdmobImpressionData _rewardedImp;

    Ad _appOpenAd;
    int _appOpenIndex = 0;
    std::uint8_t currentAppOpenLoadingTry = 0;
    std::uint8_t maxAppOpenLoadingTries = 3;
    AdmobImpressionData _appOpenImp;
    bool _loadingAppOpen = false;
    bool _mIsShowingAppOpenAd = false;

    Banner _bannerView;
    Banner _bannerView2;
    int _bannerIndex = 0;
    int RequestCounterBanner = 0;
    AdmobImpressionData _bannerImp;
    // The banner is meant to be on screen.
    bool _bannerStatus = false;

    // Nothing uses these yet.
    Banner _collapsableBannerView;
    int _mrecIndex = 0;
    bool _mrecStatus = false;
    bool _mrecWasActive = false;
    bool _bannerWasActive = false;
    AdmobImpressionData _mrecImp;
    AdmobImpressionData _bannerImp2;
};
