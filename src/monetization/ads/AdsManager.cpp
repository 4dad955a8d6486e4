/*
 * Paces advertisements and routes each request to a network. Update drives the clocks: the
 * start-up retry, then, unless advertisements were removed, the gap between interstitials, the
 * idle timer and the check on rewarded stock. A request passes its rules, the networks are asked
 * in order of priority, and the first one ready shows. Its reports come back later to restart the
 * gap, settle the reward callback or release the app-open lock. The settings and both wrappers
 * must be in place before these methods run.
 */
#include "monetization/ads/AdsManager.h"

#include "ab_testing/AbTestListener.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/SplashScreenManager.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

using namespace KV::AbTesting;

namespace {

constexpr std::string_view kInterstitialSwitchKey = "GameInterAd";

// The gap ends when its timer lands between 0 and this; autoplay then parks the timer below, to act only once.
constexpr float kEndOfGapWindow = -1;
constexpr float kParkedGapTimer = -2;
constexpr int kIdleLeadSeconds = 4;

constexpr float kAdButtonPauseSeconds = 3;
constexpr float kSecondsThatCountAsEarned = 25;
constexpr std::string_view kNoAdToast = "Sorry, No Ad is available right now";

constexpr float kSecondsBeforeResumeAppOpens = 3;
constexpr float kAppOpenReleaseSeconds = 5;
constexpr std::string_view kResumeCall = "ShowAppOpenAfterResumeDelay";
constexpr std::string_view kReleaseCall = "ReleaseAppOpenAgain";

}  // namespace

void AdsManager::Start() {
    // The game starts inside a gap, so no interstitial can show until a full one has passed.
    ResetAdTimer();
    AbTestListener::OnAbTestFetched->Bind(*this, &AdsManager::CheckingForAbTest);
}

void AdsManager::Update() {
    // Comes before the AdsRemoved test, so that a postponed start-up is also retried for players
    // without advertisements.
    CountDownToRetry();
    if (AdsRemoved) return;
    CountDownGap();
    if (adsSettings->PlayIdleInterstital) CountIdleTime();
    if (adsSettings->AllowtoCheckRewardedad) RecheckRewardedAd();
}

void AdsManager::CheckingForAbTest(AbTestType testType, const TestJsonBase& abTest) {
    // The type must be tested first: a dynamic_cast to a reference throws when the object is of
    // another class.
    if (testType != AbTestType::Monetization_Test) return;
    const auto& test = dynamic_cast<const MonetizationAbTestJson&>(abTest);
    Log::Info("--------------Test Values Fetched------------------------------");
    Log::Info("Ad Test Variant:{}", test.testVariant);
    Log::Info("Ad Gap:{}", test.adGap);
    Log::Info("Ad Level_NumberForAd:{}", test.adAtLevel);
    // This also restarts the running gap: with 12 seconds left and a new gap of 40, the wait is 40
    // again.
    SetAdsGapTime(test.adGap);
    AdAtLevel = test.adAtLevel;
}

// --- The two networks

AdNetworkBase& AdsManager::Network(AdSdkType type) const {
    if (type == AdSdkType::Admob) return *admob;
    return *applovin;
}

// Each network that is asked and has nothing ready starts loading.
std::optional<AdSdkType> AdsManager::FindReadyNetwork(AdSdkType priority, bool (AdNetworkBase::*has)(bool)) {
    const AdSdkType other = priority == AdSdkType::Admob ? AdSdkType::Applovin : AdSdkType::Admob;
    // The second network is asked, and so made to load, only when the preferred one has nothing
    // ready.
    for (const AdSdkType type : {priority, other}) {
        if ((Network(type).*has)(true)) return type;
    }
    return std::nullopt;
}

bool AdsManager::InterstitialAdAvailable() { return admob->HasInterstitial(false) || applovin->HasInterstitial(false); }

bool AdsManager::InterstitialAdAvailableIfNotDoRequest() {
    // The first network is asked first whatever the priorities say, and if it is ready the second
    // is not made to load.
    return admob->HasInterstitial(true) || applovin->HasInterstitial(true);
}

bool AdsManager::RewardedAdAvailable() { return admob->HasRewarded(false) || applovin->HasRewarded(false); }

bool AdsManager::RewardedAdAvailableIfNotDoRequest() { return admob->HasRewarded(true) || applovin->HasRewarded(true); }

void AdsManager::RepositionBanner(FirstNetworkKit::BannerPosition newPos, SecondNetworkKit::BannerPosition newpos) {
    // Both positions are stored first, because the wrappers read them from the settings when told
    // to move.
    adsSettings->admobBannerPos = newPos;
    adsSettings->applovinBannerPos = newpos;
    admob->RepositionBanner();
    applovin->RepositionBanner();
}

// --- Interstitials

void AdsManager::PlayInterstitialAd(AdLocation placement) {
    // Checked before the gap, so a request that comes too early still starts a load if nothing is
    // ready.
    if (const char* reason = ReasonToRefuseInterstitial()) {
        QB_Extensions::LogDebug(reason);
        return;
    }
    if (AdsRemoved || !adsGapOver) return;
    // The return from an interstitial can look like a resume of the game, which would otherwise
    // bring up an app-open.
    BlockNextAppOpen();

    const auto network = FindReadyNetwork(adsSettings->interstitialAdPriority, &AdNetworkBase::HasInterstitial);
    if (!network) return;
    if (network == AdSdkType::Admob) {
        admob->ShowInterstitial(placement);
    } else {
        applovin->ShowInterstitial(placement);
    }
    // The second network does not report the close of its interstitials, so for it this is the
    // only restart of the gap.
    ResetAdTimer();
}

// Null when there is none.
const char* AdsManager::ReasonToRefuseInterstitial() {
    // Tested first, so that nothing is loaded on request while interstitials are blocked.
    if (BlockInterstitials) return "Interstitial is blocked";
    if (!InterstitialAdAvailableIfNotDoRequest()) return "Interstitial is not a available";
    // With AdAtLevel at 5, level 4 is refused and level 5 is allowed.
    if (Prefs_Manager::UserLevel() < AdAtLevel) return "Interstitial Before Target Level";
    if (!ShowIntersitial()) return "Interstitial Block by Remote Config";
    return nullptr;
}

void AdsManager::PlayOnlyAdMobInter(AdLocation Placemet) { Instance->PlayInterstitialAd(Placemet); }

// The gap restarts twice: the listeners see it running, and cannot leave it changed.
void AdsManager::InterstitialDismissed() {
    ResetAdTimer();
    onInterstitialDismiss.Raise();
    // Set after the listeners have run, so the game continues at normal speed whatever scale they
    // left.
    Time::SetScale(1);
    ResetAdTimer();
}

bool AdsManager::ShowIntersitial() {
    // A player with nothing stored gets the default of 1, which means enabled.
    isInterstitialEnabled = Prefs::GetInt(kInterstitialSwitchKey, 1) == 1;
    return isInterstitialEnabled;
}

void AdsManager::SetShowIntersitial(bool value) {
    Prefs::SetInt(kInterstitialSwitchKey, value ? 1 : 0);
    isInterstitialEnabled = value;
}

// --- The gap between interstitials

void AdsManager::ResetAdTimer() {
    adsGapOver = false;
    adGapTimer = float(adsSettings->interstitialGap);
}

void AdsManager::SetAdsGapTime(int seconds) {
    adsSettings->interstitialGap = seconds;
    ResetAdTimer();
}

void AdsManager::CountDownGap() {
    // The timer stands still once the gap is over. From 0.01 a frame of 0.02 seconds leads to
    // -0.01, which lies in the window and ends the gap; without autoplay it rests there until
    // ResetAdTimer.
    if (!adsGapOver) adGapTimer -= Time::Delta();
    if (adGapTimer > 0 || adGapTimer <= kEndOfGapWindow) return;
    adsGapOver = true;
    if (!adsSettings->autoplayInterstitial) return;

    adGapTimer = kParkedGapTimer;
    if (!BlockInterstitials && InterstitialAdAvailableIfNotDoRequest()) {
        AutoplayInterstitial();
    } else {
        // With nothing to play, a whole new gap begins instead of a new attempt on each frame. The
        // load that the check above may have started has that long to finish.
        ResetAdTimer();
    }
}

void AdsManager::AutoplayInterstitial() {
    beforeAutoInterstitialPlay.Raise();
    // Read after the event, so a listener can still decide on this play and its delay. If it is
    // declined, the gap stays over and the timer parked until ResetAdTimer is called.
    if (!playInterstitialAdAfterThisTime) return;
    CallLater("PlayDelayedInterstitial", invokeGapBeforeAutoInterstitialPlay, &AdsManager::PlayDelayedInterstitial);
}

// The rules are applied afresh, since the situation may have changed during the delay.
void AdsManager::PlayDelayedInterstitial() { PlayInterstitialAd(AdLocation::Auto); }

void AdsManager::CountIdleTime() {
    if (Input::PointerHeld()) IdleAdTimer = 0;
    // With IdleAdTime at 30, the player counts as idle once the timer has passed 26 seconds.
    idleAdTimerStatus = IdleAdTimer > float(adsSettings->IdleAdTime - kIdleLeadSeconds);
    if (idleAdTimerStatus) {
        ShowIdelAd();
    } else {
        IdleAdTimer += Time::Delta();
    }
}

void AdsManager::ShowIdelAd() {
    // The idle timer keeps its value while the gap runs, so a player who stays idle gets the
    // advertisement as soon as the gap ends.
    if (!adsGapOver) return;
    // Reset before the request, so a refused one waits for another full idle period.
    IdleAdTimer = 0;
    if (!idleAdTimerStatus) return;
    idleAdTimerStatus = false;
    QB_Extensions::LogDebug("showing ad times .....");
    PlayOnlyAdMobInter(AdLocation::Auto);
}

// --- Rewarded advertisements

void AdsManager::PlayRewardedAd(RewardCallback userReward, AdLocation Placement) {
    if (!QB_Extensions::InternetAvailable()) {
        // Another request may be pending, and its player may still earn the reward.
        QB_Extensions::ShowAndroidToast("No Internet Connection!");
        userReward(false);
        return;
    }
    if (RewardCompleted) {
        QB_Extensions::LogError("Already in a rewarded ad");
        return;
    }
    PauseAdButtonCheck(kAdButtonPauseSeconds);
    // Stored before the show, because a wrapper can report failure during the call itself and that
    // report must find the callback.
    RewardCompleted = std::move(userReward);
    BlockNextAppOpen();

    const auto network = FindReadyNetwork(adsSettings->rewardedAdPriority, &AdNetworkBase::HasRewarded);
    if (!network) {
        QB_Extensions::ShowAndroidToast(kNoAdToast);
        SettleReward(false);
        QB_Extensions::ShowAndroidToast(kNoAdToast);
        return;
    }
    if (network == AdSdkType::Admob) {
        admob->ShowRewardedAd(Placement);
    } else {
        applovin->ShowRewardedAd(Placement);
    }
    // While this flag stands from an earlier earned reward, OnRewardedAdDismissed ignores reports,
    // so it is cleared for the new one.
    _mostFrequentRewardWatched = false;
    _rewardedAdStartTime = Time::RealNow();
}

void AdsManager::OnRewardedAdDismissed(bool isCompleted) {
    if (_mostFrequentRewardWatched) return;
    Time::SetScale(1);
    // A close without a reward report still earns after more than 25 real seconds: started at 100,
    // a close at 126 counts, while one at 120 or exactly 125 does not.
    _mostFrequentRewardWatched = isCompleted || Time::RealNow() > _rewardedAdStartTime + kSecondsThatCountAsEarned;
    SettleReward(_mostFrequentRewardWatched);
    ResetAdTimer();
    _recheckingTimer = adsSettings->AdsCheckingTime;
    onRewardedDismiss.Raise();
}

// Nothing was watched, so the clocks stay as they are, as when no advertisement is available.
void AdsManager::OnRewardedAdFailedToShow() { SettleReward(false); }

// A callback that throws must not leave the request pending, or it would be called again and block all others.
void AdsManager::SettleReward(bool earned) {
    // The request still counts as pending while the callback runs, so a callback that asks for
    // another rewarded advertisement online is refused.
    if (RewardCompleted) Guarded([&] { RewardCompleted(earned); });
    RewardCompleted = nullptr;
}

void AdsManager::RecheckRewardedAd() {
    _recheckingTimer -= Time::Delta();
    // Once the time is up, this waits until either network has one ready. The preferred network is
    // then made to load if the stock is only the other's.
    if (_recheckingTimer > 0 || !RewardedAdAvailable()) return;
    _recheckingTimer = adsSettings->AdsCheckingTime;
    AdNetworkBase& preferred = Network(adsSettings->rewardedAdPriority);
    if (!preferred.HasRewarded(false)) preferred.HasRewarded(true);
}

void AdsManager::PauseAdButtonCheck(float pauseTime) {
    CanCheckAdButtonAdAvailability = false;
    CallLater("EnableAdButtonAdAvailabilityCheck", pauseTime, &AdsManager::EnableAdButtonAdAvailabilityCheck);
}

void AdsManager::EnableAdButtonAdAvailabilityCheck() { CanCheckAdButtonAdAvailability = true; }

// --- App-open advertisements

bool AdsManager::isAppOpenReady() {
    // Only the first network is asked. Being static, this can be called before there is a manager,
    // and then answers false.
    if (!Instance || !Instance->admob->isAppopenLoaded()) return false;
    QB_Extensions::LogDebug("Appopen CanShow  admob InSplash");
    return true;
}

void AdsManager::ShowAppOpen(AdLocation Placement) {
    if (CantShowAppOpen) return;
    // Uses up one skip: after BlockNextAppOpen the next request shows nothing but sets the flag
    // again, so the one after it may show. A return on the line above leaves the skip unused.
    const bool isSkipped = !std::exchange(_canShowNextAppOpen, true);
    if (isSkipped || AdsRemoved) return;
    QB_Extensions::LogDebug("AdsManager: ShowApp open Called");
    QB_Extensions::LogDebug("AdsManager: Calling admob ShowAppOpen");
    admob->ShowAppOpen(Placement);
}

void AdsManager::ShowAppOpenForceFully() { admob->ShowAppOpen(AdLocation::SplashEnd); }

void AdsManager::OnAppPause(bool pauseStatus) {
    // Leaving the game again within the 0.7 seconds after a resume cancels the app-open planned
    // for it.
    CancelCall(kResumeCall);
    // Pause reports from the first 3 seconds belong to the launch, and those during an app-open
    // come from the advertisement itself, so neither plans another.
    if (Time::Now() < kSecondsBeforeResumeAppOpens || ShowingAppOpen) return;
    QB_Extensions::LogDebug(fmt::format("Application Paused: {}", Log::BoolText(pauseStatus)));
    if (!pauseStatus) CallLater(kResumeCall, AppOpenOnResumeDelaySeconds, &AdsManager::ShowAppOpenAfterResumeDelay);
}

void AdsManager::ShowAppOpenAfterResumeDelay() { ShowAppOpen(AdLocation::UnPause); }

void AdsManager::AppOpenDismissed() {
    QB_Extensions::LogDebug("Ads Manager: App open Dismissed");
    // Only the latest close counts: after closes at 10 and 13 seconds the lock opens at 18, not at
    // 15.
    CancelCall(kReleaseCall);
    CallLater(kReleaseCall, kAppOpenReleaseSeconds, &AdsManager::ReleaseAppOpenAgain);
}

void AdsManager::ReleaseAppOpenAgain() { ShowingAppOpen = false; }

void AdsManager::CheckFirstTimeAppOpen() {
    // The wish is cleared whether or not it can be met, so an advertisement that loads after the
    // loading screen has ended shows nothing and leaves nothing pending.
    if (!std::exchange(_showAppOpenOnLoad, false) || !SplashScreenManager::isLoading) return;
    ShowAppOpen(AdLocation::SplashEnd);
    SplashScreenManager::FillImmediately();
}
