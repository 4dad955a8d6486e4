#pragma once

#include <functional>
#include <optional>
#include <string>

#include "monetization/ads/AdsSetting.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

class AdNetworkAdmob;
class AdNetworkAppLovin;
class AdNetworkBase;

// The hub of advertising, which survives every scene change. It starts the outside kits behind the loading screen
// (AdsManagerStartUp.cpp) and decides whether, when and from which network an advertisement is shown (AdsManager.cpp).
class AdsManager final : public Component {
public:
    using RewardCallback = std::function<void(bool earned)>;
    using OnAdnetworkInit = std::function<void()>;

    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnAppPause(bool pauseStatus) override;

    // Those of the one manager.
    static AdsSetting& Settings() { return *Instance->adsSettings; }

    // --- Start-up

    void Initialize_AdNetworks();
    static float GetTotalRAMInGB();
    // Starts the second network if there is memory for it.
    bool CheckApplovinInitialization(float ramSize);
    // Gives up after `timeout` seconds of real time.
    Routine WaitForSdkInit(std::function<bool()> isInitialized, float timeout, std::string sdkName);

    // --- Requests

    void PlayInterstitialAd(AdLocation placement);
    // Despite its name, it follows the same rules and priorities.
    static void PlayOnlyAdMobInter(AdLocation Placemet);
    // `userReward` is called once, or never while another request is pending. It is kept across frames, so it should
    // hold objects by Ref.
    void PlayRewardedAd(RewardCallback userReward, AdLocation Placement);
    void ShowAppOpen(AdLocation Placement);
    // Bypasses every rule.
    void ShowAppOpenForceFully();

    // --- Pacing and switches

    void ResetAdTimer();
    int AdsGapTime() const { return adsSettings->interstitialGap; }
    void SetAdsGapTime(int seconds);
    bool ShowIntersitial();
    void SetShowIntersitial(bool value);
    void BlockNextAppOpen() { _canShowNextAppOpen = false; }
    void PauseAdButtonCheck(float pauseTime);
    void SplashEnd() { splashEnded = true; }
    void RepositionBanner(FirstNetworkKit::BannerPosition newPos, SecondNetworkKit::BannerPosition newpos);
    void CheckingForAbTest(KV::AbTesting::AbTestType testType, const KV::AbTesting::TestJsonBase& abTest);

    // --- Availability

    bool InterstitialAdAvailable();
    bool InterstitialAdAvailableIfNotDoRequest();
    bool RewardedAdAvailable();
    bool RewardedAdAvailableIfNotDoRequest();
    static bool isAppOpenReady();

    // --- Reports from the networks

    void InterstitialDismissed();
    // True for the reward and false for the close, in either order; the first settles the request.
    void OnRewardedAdDismissed(bool isCompleted);
    void OnRewardedAdFailedToShow();
    void AppOpenDismissed();
    void CheckFirstTimeAppOpen();
    void CheckShowBannerOnLoad() {}

    static inline Ref<AdsManager> Instance;

    // The loading screen need not wait any longer.
    static inline PerLaunch<bool> loadingFinished;
    static inline PerLaunch<bool> AllSDKsInitialized;
    // The memory gate has been passed.
    static inline PerLaunch<bool> RamSizeChecked;
    // In GB.
    static inline PerLaunch<float> RamSize;
    static inline PerLaunch<OnAdnetworkInit> OnAdmobInitSuccess;
    static inline PerLaunch<OnAdnetworkInit> OnApplovinInitSuccess;

    static inline PerLaunch<bool> AdsRemoved;
    static inline PerLaunch<bool> BlockInterstitials;
    static inline PerLaunch<bool> BlockBanner;
    static inline PerLaunch<bool> BannerIsVisible;
    static inline PerLaunch<bool> MrecIsVisible;
    static inline PerLaunch<bool> CanCheckAdButtonAdAvailability;
    // From an app-open's show until shortly after its close, so that the resume which follows brings up no other.
    static inline PerLaunch<bool> ShowingAppOpen;
    static inline PerLaunch<bool> CantShowAppOpen;

    Ref<AdNetworkAdmob> admob;
    Ref<AdNetworkAppLovin> applovin;
    std::optional<AdsSetting> adsSettings;
    Ref<EventsTracker> eventsTracker;

    float invokeGapBeforeAutoInterstitialPlay = 0;
    bool playInterstitialAdAfterThisTime = false;
    Event<> beforeAutoInterstitialPlay;
    Event<> onInterstitialDismiss;
    Event<> onRewardedDismiss;

    // Real seconds.
    float firebaseInitTimeout = 5;
    float admobInitTimeout = 8;
    float solarEngineInitTimeout = 5;
    float applovinInitTimeout = 8;
    float byteBrewInitTimeout = 5;

    float adGapTimer = 0;
    bool adsGapOver = false;
    // The first saved level at which interstitials may show.
    int AdAtLevel = 0;

private:
    static constexpr float AppOpenOnResumeDelaySeconds = 0.7f;
    static constexpr float kInternetRetrySeconds = 5;

    Routine AdsInitializationRoutine();
    Routine StartRemoteConfiguration();
    Routine StartFirstNetwork();
    Routine StartAttribution();
    Routine StartSecondNetwork();
    Routine StartEventAnalytics();
    void PostponeStartUp();
    void CountDownToRetry();

    const char* ReasonToRefuseInterstitial();
    std::optional<AdSdkType> FindReadyNetwork(AdSdkType priority, bool (AdNetworkBase::*has)(bool));
    AdNetworkBase& Network(AdSdkType type) const;
    void SettleReward(bool earned);

    void CountDownGap();
    void AutoplayInterstitial();
    void PlayDelayedInterstitial();
    void CountIdleTime();
    void ShowIdelAd();
    void RecheckRewardedAd();
    void EnableAdButtonAdAvailabilityCheck();
    void ShowAppOpenAfterResumeDelay();
    void ReleaseAppOpenAgain();

    static inline PerLaunch<bool> _ramQueried;
    bool adsinitializationStarted = false;
    // While this is set, `t` counts the game seconds to the next try of the start-up.
    bool checkForInternet = false;
    float t = kInternetRetrySeconds;

    bool isInterstitialEnabled = false;
    float IdleAdTimer = 0;
    bool idleAdTimerStatus = false;

    // Set only while a rewarded request is pending.
    RewardCallback RewardCompleted;
    double _rewardedAdStartTime = 0;
    // The latest rewarded advertisement has been settled as earned, so its further reports are ignored.
    bool _mostFrequentRewardWatched = false;
    float _recheckingTimer = 0;

    // While false, the next request is skipped: the resume after another advertisement must not bring up one more.
    bool _canShowNextAppOpen = false;
    bool _showAppOpenOnLoad = false;

    // Nothing reads these yet.
    bool InterstitialCountdown = false;
    bool splashEnded = false;
    int x = -1;
};
