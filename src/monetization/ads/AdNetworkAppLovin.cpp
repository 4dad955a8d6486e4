/*
 * Passes requests to the second network's kit and turns the kit's reports into calls on the
 * AdsManager, analytics and revenue tracking. Initialize copies the unit names, binds the start
 * report and starts the kit; that report sets isInitialized and schedules the set-up of rewarded
 * advertisements and, unless advertisements were removed, of interstitials. Both set-ups subscribe
 * first and then make the first load. Later loads come from a readiness question that finds
 * nothing, from a failed show or from the close of a rewarded advertisement. The show methods
 * leave pacing and the choice of network to the manager.
 */
#include "monetization/ads/AdNetworkAppLovin.h"

#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/RevenueManager.h"
#include "platform/kits/Kits.h"
#include "platform/kits/SecondNetworkKit.h"
#include "platform/storage/Prefs.h"

namespace {

using Format = SecondNetworkKit::Format;

constexpr std::string_view kInterCounterKey = "ApplovinInterAd";
// Game seconds between the start report and the first load of each format; the two values keep
// those loads a second apart.
constexpr float kSecondsBeforeRewardedAds = 1;
constexpr float kSecondsBeforeInterstitials = 2;

SecondNetworkKit& Kit() { return GetKits().secondNetwork; }

// The start-up may run again after a loss of connectivity, and no impression or reward may count twice.
template <class Report, class Handler>
void SubscribeOnce(Report& report, AdNetworkAppLovin& wrapper, Handler handler) {
    // This drops every handler the wrapper has on the report, so a report can carry only one of
    // its handlers at a time: a second one bound this way would replace the first.
    report.RemoveAllOf(wrapper);
    report.Bind(wrapper, handler);
}

// The answer describes the moment before the load, so a call that starts one still returns false
// and the caller has to ask again later.
bool IsReadyElseLoad(Format format, const std::string& unit, bool doRequest) {
    const bool ready = Kit().IsReady(format, unit);
    if (!ready && doRequest) Kit().Load(format, unit);
    return ready;
}

// Callers count the impression right after asking the kit to show, without waiting for a report
// from it.
void TrackShow(AdType type, AdLocation placement, std::string_view subNetwork = "None") {
    EventsTracker::Instance->TrackAdImpressionCompleted(type, "SimpleMax", subNetwork, placement);
}

void ReportRevenue(const std::optional<ImpressionInfo>& information, AdType type, SEAdType kind) {
    // An impression without details is reported to neither receiver; one with details goes to
    // both, each with its own kind of type.
    if (!information) return;
    RevenueManager::ReportRevenue_Applovin(*information, type);
    RevenueManager::ReportRevenue_Applovin_SE(*information, kind);
}

}  // namespace

// --- Start

void AdNetworkAppLovin::Initialize() {
    const AdsSetting& settings = AdsManager::Settings();
    if (settings.testAds && !settings.maxTestGoogleAdvIds.empty()) Kit().SetTestDevices(settings.maxTestGoogleAdvIds);
    // These are copies, so a unit changed in the settings later has no effect until Initialize
    // runs again.
    _interstitialID = settings.maxInterstitial;
    _rewardedID = settings.maxRewarded;
    _bannerID = settings.maxBanner;

    // Bound before Start, so that the report finds its handler however soon it comes.
    SubscribeOnce(Kit().started, *this, &AdNetworkAppLovin::Sdk_OnSdkInitializedEvent);
    Kit().SetKey(settings.maxSDKKey);
    Kit().Start();
    QB_Extensions::LogDebug("Applovin: Initializing");
    _lastMrecLoadedNetwork = _lastBannerLoadedNetwork = "Undefined";
}

void AdNetworkAppLovin::Sdk_OnSdkInitializedEvent() {
    // Until this is set, HasInterstitial and HasRewarded answer false without asking the kit or
    // loading anything.
    isInitialized = true;
    QB_Extensions::LogDebug("Applovin: Initialized");
    CallLater("InitializeRewardedAds", kSecondsBeforeRewardedAds, &AdNetworkAppLovin::InitializeRewardedAds);
    // Players who removed advertisements get no interstitial set-up, but rewarded ones are still
    // prepared for them.
    if (!AdsManager::AdsRemoved) {
        CallLater("InitializeInterstitialAds", kSecondsBeforeInterstitials,
                  &AdNetworkAppLovin::InitializeInterstitialAds);
    }
    // The callback is optional, and calling an empty std::function would throw.
    if (const auto& callback = *AdsManager::OnApplovinInitSuccess) callback();
}

void AdNetworkAppLovin::OnDisable() {
    if (isInitialized) Kit().started.RemoveAllOf(*this);
}

int AdNetworkAppLovin::InterCounter() const { return Prefs::GetInt(kInterCounterKey); }

void AdNetworkAppLovin::SetInterCounter(int value) { Prefs::SetInt(kInterCounterKey, value); }

// --- Interstitials

void AdNetworkAppLovin::InitializeInterstitialAds() {
    SecondNetworkKit::Reports& reports = Kit().ReportsOf(Format::Interstitial);
    SubscribeOnce(reports.paid, *this, &AdNetworkAppLovin::Interstitial_OnAdRevenuePaidEvent);
    SubscribeOnce(reports.failedToLoad, *this, &AdNetworkAppLovin::Interstitial_OnAdLoaded);
    // A failed show asks for a replacement at once; the manager is not told.
    SubscribeOnce(reports.failedToShow, *this, &AdNetworkAppLovin::RequestInterstitial);
    // Loading comes last, so that the reports of this first load already have their handlers.
    RequestInterstitial();
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    return isInitialized && IsReadyElseLoad(Format::Interstitial, _interstitialID, doRequest);
}

void AdNetworkAppLovin::RequestInterstitial() { Kit().Load(Format::Interstitial, _interstitialID); }

void AdNetworkAppLovin::RequestInterstitial2() { Kit().Load(Format::Interstitial, _interstitialID2); }

// Readiness is not checked here. The caller must just have had a true answer from HasInterstitial,
// as AdsManager::PlayInterstitialAd has through FindReadyNetwork.
void AdNetworkAppLovin::ShowInterstitial(AdLocation Placement) {
    Kit().Show(Format::Interstitial, _interstitialID);
    TrackShow(AdType::Interstitial, Placement);
}

void AdNetworkAppLovin::Interstitial_OnAdHiddenEvent() {
    AdsManager::Instance->InterstitialDismissed();
    RequestInterstitial();
}

void AdNetworkAppLovin::Interstitial_OnAdRevenuePaidEvent(const Impression& information) {
    ReportRevenue(information, AdType::Interstitial, SEAdType::Interstitial_Ads);
}

void AdNetworkAppLovin::Interstitial_OnAdRevenuePaidEvent2(const Impression& information) {
    Interstitial_OnAdRevenuePaidEvent(information);
}

// --- Rewarded advertisements

void AdNetworkAppLovin::InitializeRewardedAds() {
    SubscribeToRewardedAds();
    RequestRewardedAd();
}

// Runs at set-up and again before each show; SubscribeOnce keeps that to one handler for each
// report, so a reward is not passed on twice.
void AdNetworkAppLovin::SubscribeToRewardedAds() {
    SecondNetworkKit::Reports& reports = Kit().ReportsOf(Format::Rewarded);
    SubscribeOnce(reports.rewardEarned, *this, &AdNetworkAppLovin::Rewarded_OnAdReceivedRewardEvent);
    SubscribeOnce(reports.paid, *this, &AdNetworkAppLovin::Rewarded_OnAdRevenuePaidEvent);
    SubscribeOnce(reports.hidden, *this, &AdNetworkAppLovin::Rewarded_OnAdHiddenEvent);
    SubscribeOnce(reports.failedToShow, *this, &AdNetworkAppLovin::Rewarded_OnAdFailedToShow);
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    return isInitialized && IsReadyElseLoad(Format::Rewarded, _rewardedID, doRequest);
}

void AdNetworkAppLovin::RequestRewardedAd() { Kit().Load(Format::Rewarded, _rewardedID); }

void AdNetworkAppLovin::ShowRewardedAd(AdLocation Placement) {
    // The manager has already asked, but readiness is checked again at the last moment. A miss
    // starts a load and settles the manager's pending request as not earned, so that the next
    // request is not refused.
    if (!HasRewarded(true)) {
        QB_Extensions::LogError("Rewarded Ad is not available");
        AdsManager::Instance->OnRewardedAdFailedToShow();
        return;
    }
    // With game time standing still, a request can get this far before InitializeRewardedAds has had its turn.
    SubscribeToRewardedAds();
    Kit().Show(Format::Rewarded, _rewardedID);
    TrackShow(AdType::Rewarded, Placement);
    QB_Extensions::LogDebug("Applovin : Showing RewardedAd");
}

// No load is started here, because the close report does that; otherwise one viewing would ask for
// two.
void AdNetworkAppLovin::Rewarded_OnAdReceivedRewardEvent() { AdsManager::Instance->OnRewardedAdDismissed(true); }

void AdNetworkAppLovin::Rewarded_OnAdHiddenEvent() {
    // The next load is requested before the manager is told, since the manager may run the
    // requester's callback during that call.
    RequestRewardedAd();
    AdsManager::Instance->OnRewardedAdDismissed(false);
}

void AdNetworkAppLovin::Rewarded_OnAdFailedToShow() {
    // As on a close, a replacement is requested first; then the request is settled without a
    // reward.
    RequestRewardedAd();
    AdsManager::Instance->OnRewardedAdFailedToShow();
}

void AdNetworkAppLovin::Rewarded_OnAdRevenuePaidEvent(const Impression& information) {
    ReportRevenue(information, AdType::Rewarded, SEAdType::Rewarded_Video_Ads);
}

// --- App-open advertisements

void AdNetworkAppLovin::InitializeAppOpen() {
    SecondNetworkKit::Reports& reports = Kit().ReportsOf(Format::AppOpen);
    SubscribeOnce(reports.loaded, *this, &AdNetworkAppLovin::AppOpen_OnAdLoaded);
    SubscribeOnce(reports.hidden, *this, &AdNetworkAppLovin::AppOpen_OnAdHidden);
    SubscribeOnce(reports.paid, *this, &AdNetworkAppLovin::AppOpen_OnAdRevenuePaid);
}

void AdNetworkAppLovin::LoadAppOpen() { QB_Extensions::LogDebug("Applovin: Loading App open"); }

bool AdNetworkAppLovin::IsApplovinAppOpenReady() const {
    // Only asks: unlike the Has methods, it never starts a load.
    return isInitialized && Kit().IsReady(Format::AppOpen, _appOpenID);
}

void AdNetworkAppLovin::ShowAppOpen(AdLocation PlaceMent) {
    if (AdsManager::ShowingAppOpen) return;
    if (!IsApplovinAppOpenReady()) {
        LoadAppOpen();
        return;
    }
    Kit().Show(Format::AppOpen, _appOpenID);
    TrackShow(AdType::AppOpen, PlaceMent);
}

void AdNetworkAppLovin::AppOpen_OnAdLoaded() { AdsManager::Instance->CheckFirstTimeAppOpen(); }

void AdNetworkAppLovin::AppOpen_OnAdHidden() {
    LoadAppOpen();
    // The manager holds ShowingAppOpen for a few more seconds after this call.
    AdsManager::Instance->AppOpenDismissed();
}

void AdNetworkAppLovin::AppOpen_OnAdRevenuePaid(const Impression& information) {
    // SEAdType has no value for app-open advertisements, so they are reported as Other.
    ReportRevenue(information, AdType::AppOpen, SEAdType::Other);
}

// --- The banner

void AdNetworkAppLovin::ShowBanner() {
    // Without a unit nothing changes, so neither flag can claim a banner that was never requested.
    if (_bannerID.empty()) return;
    Kit().ShowBanner(_bannerID);
    _bannerStatus = true;
    AdsManager::BannerIsVisible = true;
    TrackShow(AdType::Banner, AdLocation::None, _lastBannerLoadedNetwork);
}

void AdNetworkAppLovin::HideBanner() {
    // Only the kit call depends on the unit; the flags below are cleared in either case.
    if (!_bannerID.empty()) Kit().HideBanner(_bannerID);
    _bannerStatus = false;
    AdsManager::BannerIsVisible = false;
}

void AdNetworkAppLovin::RepositionBanner() {
    // Reads the position from the settings, which AdsManager::RepositionBanner updates before it
    // calls this.
    if (!_bannerID.empty()) Kit().MoveBanner(_bannerID, AdsManager::Settings().applovinBannerPos);
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!_bannerID.empty()) Kit().DestroyBanner(_bannerID);
    // The first network may own the visible banner, so the shared flag is cleared only if this one
    // was up, and before _bannerStatus is reset.
    if (_bannerStatus) AdsManager::BannerIsVisible = false;
    _bannerStatus = false;
    BannerLoaded = false;
}
