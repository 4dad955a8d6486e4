/*
 * Takes the first network from consent through start-up to loading, showing and revenue reports.
 * Consent leads to Initialize, whose report sets isInitialized and begins the loads; HasAd answers
 * false until then. Interstitial and rewarded advertisements share one path, in which a Waterfall
 * bundles references to the fields of a format with its handlers. App-open advertisements keep
 * their own index, try count and flags, and retry on their own timer. Outcomes go to AdsManager,
 * and tracking goes to EventsTracker and RevenueManager.
 */
#include "monetization/ads/AdNetworkAdmob.h"

#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/RevenueManager.h"
#include "platform/core/Log.h"
#include "platform/kits/KitReport.h"
#include "platform/kits/Kits.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr const char* kHashedTestDevice = "5A721AEC230427F5C81214C2CF5D6850";
constexpr std::string_view kInterCounterKey = "AdmobInterAd";

constexpr float kSecondsBetweenFirstLoads = 1;
constexpr float kRetrySeconds = 1.2f;
constexpr float kAppOpenRetrySeconds = 2;

// Destroys what was held.
void Replace(std::shared_ptr<FirstNetworkKit::Ad>& held, std::shared_ptr<FirstNetworkKit::Ad> next) {
    // Destroy is called outright because dropping a shared pointer ends the object only when no
    // other owner is left.
    if (held) held->Destroy();
    held = std::move(next);
}

}  // namespace

// --- Consent and start

void AdNetworkAdmob::ShowConsentAndInitialize() {
    const AdsSetting& settings = AdsManager::Settings();
    if (!settings.showConsentMsg) {
        Initialize();
        return;
    }
    ConsentKit::Request request{.underAge = settings.tagForUnderAgeOfConsent,
                                .debugGeography = settings.debugGeography};
    if (settings.testAds) request.hashedTestDevices.push_back(kHashedTestDevice);
    // The flow goes on in the reports: OnConsentInfoUpdated shows the form if one is required, and
    // OnConsentFormEnded may then call Initialize.
    GetKits().consent.UpdateInformation(request, ReportTo(*this, &AdNetworkAdmob::OnConsentInfoUpdated));
}

void AdNetworkAdmob::OnConsentInfoUpdated(ConsentKit::Error consentError) {
    // An error ends the flow at this point, so it does not reach Initialize and the kit is not
    // started from here.
    if (consentError) {
        Log::Error("{}", *consentError);
        return;
    }
    GetKits().consent.ShowFormIfRequired(ReportTo(*this, &AdNetworkAdmob::OnConsentFormEnded));
}

void AdNetworkAdmob::OnConsentFormEnded(ConsentKit::Error formError) {
    if (formError) {
        Log::Error("{}", *formError);
        return;
    }
    const ConsentKit& consent = GetKits().consent;
    // The end of the form is not enough; the consent kit must also say that requests are allowed.
    if (consent.AllowsAdRequests()) Initialize();
    QB_Extensions::LogDebug(fmt::format("Debug Consent=>{}", EnumName(consent.CurrentStatus())));
}

void AdNetworkAdmob::Initialize() {
    QB_Extensions::LogDebug("Admob: Initializing");
    SetConfigurations();
    GetKits().firstNetwork.Start(PostedReportTo(*this, &AdNetworkAdmob::HandleInitCompleteAction));
}

void AdNetworkAdmob::SetConfigurations() { GetKits().firstNetwork.Configure({}); }

void AdNetworkAdmob::HandleInitCompleteAction() {
    // Set before the rest, so that a success callback which calls HasInterstitial or HasRewarded
    // already gets past their first test.
    isInitialized = true;
    QB_Extensions::LogDebug("Admob: Initialized");
    if (!AdsManager::AdsRemoved) RequestAppOpenAd();
    StartRoutine(DeferHeavyAdLoads());
    if (const auto& callback = *AdsManager::OnAdmobInitSuccess) callback();
}

// Players who removed advertising keep the rewarded kind.
Routine AdNetworkAdmob::DeferHeavyAdLoads() {
    co_await Seconds(kSecondsBetweenFirstLoads);
    RequestRewardedAd();
    // Read after the first wait, so a removal during that second still counts. Otherwise the
    // rewarded request goes out about one second after start-up and the interstitial one about
    // two.
    if (AdsManager::AdsRemoved) co_return;
    co_await Seconds(kSecondsBetweenFirstLoads);
    RequestInterstitial();
}

int AdNetworkAdmob::InterCounter() const { return Prefs::GetInt(kInterCounterKey); }

void AdNetworkAdmob::SetInterCounter(int value) { Prefs::SetInt(kInterCounterKey, value); }

// --- Common to all formats

std::string AdNetworkAdmob::ChooseUnit(AdType type, const std::vector<std::string>& units, int index) {
    // Test mode ignores the units and the index. A type without a test unit yields an empty
    // string, which the request methods take as nothing to load.
    if (AdsManager::Settings().testAds) return std::string(QB_Extensions::GetAdmobTestID(type).value_or(""));
    // An index past the end gives an empty string as well, as does index 0 of an empty list.
    return index < std::ssize(units) ? units[index] : std::string();
}

void AdNetworkAdmob::TrackShow(AdType type, std::string_view subNetwork, AdLocation placement) {
    EventsTracker::Instance->TrackAdImpressionCompleted(type, "Simple_Admob", subNetwork, placement);
}

void AdNetworkAdmob::TrackFailure(AdType type, std::string_view reason) {
    EventsTracker::Instance->FailtoLoad("Admob", type, reason);
}

void AdNetworkAdmob::ReportRevenue(const PaidValue& value, SEAdType kind, const AdmobImpressionData& impression) {
    RevenueManager::ReportRevenue_Admob(value, impression);
    RevenueManager::ReportRevenue_AdMob_SE(value, kind, impression);
}

void AdNetworkAdmob::RetrySoon(std::string_view requestName, void (AdNetworkAdmob::*request)()) {
    // Dropping a call already waiting under this name keeps retries of the same request from
    // piling up.
    CancelCall(requestName);
    CallLater(requestName, kRetrySeconds, request);
}

// --- The waterfall

bool AdNetworkAdmob::HasAd(const Waterfall& waterfall, bool doRequest) {
    if (!isInitialized) return false;
    if (waterfall.ad && waterfall.ad->CanShow()) return true;
    // The load reports later, so the answer stays false for now. The request uses the current
    // index and does not go back to the first unit.
    if (doRequest) Request(waterfall);
    return false;
}

void AdNetworkAdmob::Request(const Waterfall& waterfall) {
    const std::string unit = ChooseUnit(waterfall.type, waterfall.units, waterfall.index);
    // Leaving here keeps the held advertisement and its impression data as they were.
    if (unit.empty()) return;
    // The Waterfall is const, but its members are references, so this writes to the field of the
    // format. The paid handler later reports revenue with this unit.
    waterfall.impression = {unit, waterfall.type};
    // The old advertisement goes before the new one has arrived, so HasAd answers false until a
    // load succeeds.
    Replace(waterfall.ad, nullptr);
    GetKits().firstNetwork.Load(waterfall.format, unit, NewAdRequest(), PostedReportTo(*this, waterfall.onLoaded));
}

void AdNetworkAdmob::TakeLoadResult(const Waterfall& waterfall, LoadResult result) {
    // A result without an advertisement counts as a failure even when it has no error; StepDown
    // then moves on but tracks nothing.
    if (result.error || !result.ad) {
        const auto handOnFailure = PostedReportTo(*this, waterfall.onFailedToLoad);
        handOnFailure(result.error);
        return;
    }
    Replace(waterfall.ad, std::move(result.ad));
    // The index stays at the unit that answered, while the retries start afresh for the next
    // failure.
    waterfall.retries = 0;
}

// Once the units or the retries have run out, the format waits for the next request from outside.
void AdNetworkAdmob::StepDown(const Waterfall& waterfall, const Error& error) {
    if (error) TrackFailure(waterfall.type, error->text);
    // With three units, failures at 0 and 1 each schedule the next unit, and a failure at 2 wraps
    // the index to 0 and stops. With five, three retries are used up after unit 2, so a failure at
    // 3 leaves the index at 4 for the next request from outside.
    if (++waterfall.index >= std::ssize(waterfall.units)) {
        waterfall.index = 0;
    } else if (waterfall.retries < kMaxRetries) {
        ++waterfall.retries;
        RetrySoon(waterfall.requestName, waterfall.request);
    }
}

void AdNetworkAdmob::RequestFromTop(const Waterfall& waterfall) {
    // The retry count is left alone; a successful load is what clears it.
    waterfall.index = 0;
    Request(waterfall);
}

// --- Interstitials

AdNetworkAdmob::Waterfall AdNetworkAdmob::Interstitials() {
    // Built anew for each call and meant for use at once, since it refers to the fields of this
    // object and to the units in the settings. The request name is also the key under which
    // RetrySoon cancels and schedules.
    return {.type = AdType::Interstitial,
            .format = FirstNetworkKit::Format::Interstitial,
            .units = AdsManager::Settings().interstitialIds,
            .ad = _interstitialAd,
            .index = _interIndex,
            .retries = RequestCounterinter,
            .impression = _interImp,
            .requestName = "RequestInterstitial",
            .request = &AdNetworkAdmob::RequestInterstitial,
            .onLoaded = &AdNetworkAdmob::OnInterstitialAdLoaded,
            .onFailedToLoad = &AdNetworkAdmob::InterstitialAd_OnAdFailedToLoad};
}

bool AdNetworkAdmob::HasInterstitial(bool doRequest) { return HasAd(Interstitials(), doRequest); }

void AdNetworkAdmob::RequestInterstitial() { Request(Interstitials()); }

void AdNetworkAdmob::OnInterstitialAdLoaded(LoadResult result) { TakeLoadResult(Interstitials(), std::move(result)); }

void AdNetworkAdmob::InterstitialAd_OnAdFailedToLoad(Error error) { StepDown(Interstitials(), error); }

void AdNetworkAdmob::ShowInterstitial(AdLocation placement) {
    TrackShow(AdType::Interstitial, "none", placement);
    // The pointer is used without a test, so HasInterstitial must have answered true first.
    _interstitialAd->Show({.opened = PostedReportTo(*this, &AdNetworkAdmob::InterstitialAd_OnAdOpening),
                           .failedToShow = PostedReportTo(*this, &AdNetworkAdmob::InterstitialAd_OnAdFailedToShow),
                           .paid = PostedReportTo(*this, &AdNetworkAdmob::InterstitialAd_OnPaidEvent),
                           .closed = PostedReportTo(*this, &AdNetworkAdmob::InterstitialAd_OnAdClosed)});
}

void AdNetworkAdmob::InterstitialAd_OnAdFailedToShow(Error) { RequestFromTop(Interstitials()); }

void AdNetworkAdmob::InterstitialAd_OnAdClosed() {
    AdsManager::Instance->InterstitialDismissed();
    // Loads the next advertisement at once, starting from the first unit; Request also destroys
    // the one just closed.
    RequestFromTop(Interstitials());
}

void AdNetworkAdmob::InterstitialAd_OnPaidEvent(PaidValue value) {
    ReportRevenue(value, SEAdType::Interstitial_Ads, _interImp);
}

// --- Rewarded advertisements

AdNetworkAdmob::Waterfall AdNetworkAdmob::RewardedAds() {
    return {.type = AdType::Rewarded,
            .format = FirstNetworkKit::Format::Rewarded,
            .units = AdsManager::Settings().rewardedIds,
            .ad = _rewardedAd,
            .index = _rewardIndex,
            .retries = RequestCounterRewarded,
            .impression = _rewardedImp,
            .requestName = "RequestRewardedAd",
            .request = &AdNetworkAdmob::RequestRewardedAd,
            .onLoaded = &AdNetworkAdmob::OnRewardedAdLoaded,
            .onFailedToLoad = &AdNetworkAdmob::RewardedAd_OnAdFailedToLoad};
}

bool AdNetworkAdmob::HasRewarded(bool doRequest) { return HasAd(RewardedAds(), doRequest); }

void AdNetworkAdmob::RequestRewardedAd() { Request(RewardedAds()); }

void AdNetworkAdmob::OnRewardedAdLoaded(LoadResult result) { TakeLoadResult(RewardedAds(), std::move(result)); }

void AdNetworkAdmob::RewardedAd_OnAdFailedToLoad(Error error) { StepDown(RewardedAds(), error); }

void AdNetworkAdmob::ShowRewardedAd(AdLocation Placement) {
    _rewardedAd->Show({.opened = PostedReportTo(*this, &AdNetworkAdmob::RewardedAd_OnAdOpening),
                       .failedToShow = PostedReportTo(*this, &AdNetworkAdmob::RewardedAd_OnAdFailedToShow),
                       .paid = PostedReportTo(*this, &AdNetworkAdmob::RewardedAd_OnPaidEvent),
                       .rewardEarned = PostedReportTo(*this, &AdNetworkAdmob::RewardedAd_OnUserEarnedReward),
                       .closed = PostedReportTo(*this, &AdNetworkAdmob::RewardedAd_OnAdClosed)});
    TrackShow(AdType::Rewarded, "none", Placement);
    QB_Extensions::LogDebug("Admob : Showing RewardedAd");
}

void AdNetworkAdmob::RewardedAd_OnAdFailedToShow(Error) {
    // The replacement is requested before the manager hears of the failure.
    RequestFromTop(RewardedAds());
    AdsManager::Instance->OnRewardedAdFailedToShow();
}

// Earning the reward reports true and closing reports false, so an advertisement that is watched
// and then closed brings the manager both calls.
void AdNetworkAdmob::RewardedAd_OnUserEarnedReward() { AdsManager::Instance->OnRewardedAdDismissed(true); }

void AdNetworkAdmob::RewardedAd_OnAdClosed() {
    RequestFromTop(RewardedAds());
    AdsManager::Instance->OnRewardedAdDismissed(false);
}

void AdNetworkAdmob::RewardedAd_OnPaidEvent(PaidValue value) {
    ReportRevenue(value, SEAdType::Rewarded_Video_Ads, _rewardedImp);
}

// --- App-open advertisements

bool AdNetworkAdmob::isAppopenLoaded() const { return isInitialized && _appOpenAd && _appOpenAd->CanShow(); }

void AdNetworkAdmob::RequestAppOpenAd() {
    const std::string unit = ChooseUnit(AdType::AppOpen, AdsManager::Settings().appOpenIds, _appOpenIndex);
    // Returns before the loading flag is raised. No report would follow to lower it, and
    // ShowAppOpen would go on believing that a load was under way.
    if (unit.empty()) return;
    Replace(_appOpenAd, nullptr);
    QB_Extensions::LogDebug("Admob: Loading App open");
    // Holds until AppOpenResponse, so that ShowAppOpen does not start a second load in the
    // meantime.
    _loadingAppOpen = true;
    _appOpenImp = {unit, AdType::AppOpen};
    GetKits().firstNetwork.Load(FirstNetworkKit::Format::AppOpen, unit, NewAdRequest(),
                                PostedReportTo(*this, &AdNetworkAdmob::AppOpenResponse));
}

void AdNetworkAdmob::AppOpenResponse(LoadResult result) {
    // Lowered for success and failure alike, since the load is over either way.
    _loadingAppOpen = false;
    if (result.error || !result.ad) {
        QB_Extensions::LogDebug("Admob: App open Not Loaded");
        if (result.error) QB_Extensions::LogDebug("App open error is " + result.error->text);
        if (result.ad) QB_Extensions::LogDebug("App open responseInfo is " + result.ad->ResponseInfo());
        ScheduleNextAppOpen();
        return;
    }
    QB_Extensions::LogDebug("Admob: App open Loaded");
    Replace(_appOpenAd, std::move(result.ad));
    currentAppOpenLoadingTry = 0;
    // Comes last, when the advertisement is already held and the manager can use it.
    AdsManager::Instance->CheckFirstTimeAppOpen();
}

void AdNetworkAdmob::ScheduleNextAppOpen() {
    CallLater("LoadNextAppOpen", kAppOpenRetrySeconds, &AdNetworkAdmob::LoadNextAppOpen);
}

void AdNetworkAdmob::LoadNextAppOpen() {
    // The index moves forward inside the log argument, which is evaluated even when logging is
    // off, so this line cannot be removed as mere logging.
    QB_Extensions::LogDebug(fmt::format("Loading Next App open : Index: {}", ++_appOpenIndex));
    DestroyAppOpen();
    // With two units the index goes 0, 1 and then from 2 back to 0.
    if (_appOpenIndex >= std::ssize(AdsManager::Settings().appOpenIds)) _appOpenIndex = 0;
    // Up to three retries follow the first request. Two units that keep failing are asked in the
    // order 0, 1, 0, 1, and then loading rests until something requests it again.
    if (currentAppOpenLoadingTry >= maxAppOpenLoadingTries) return;
    ++currentAppOpenLoadingTry;
    RequestAppOpenAd();
}

void AdNetworkAdmob::DestroyAppOpen() {
    QB_Extensions::LogDebug("Admob: Destroying App open");
    // Lowered even when nothing is held, so ShowAppOpen is not turned away by this flag
    // afterwards.
    _mIsShowingAppOpenAd = false;
    Replace(_appOpenAd, nullptr);
}

void AdNetworkAdmob::ShowAppOpen(AdLocation Placement) {
    QB_Extensions::LogDebug("Admob: Show App open Called");
    // PresentAppOpen raises this flag before the show, which covers the time until the opened
    // report sets _mIsShowingAppOpenAd.
    if (AdsManager::ShowingAppOpen) return;
    if (!isInitialized || _mIsShowingAppOpenAd) {
        QB_Extensions::LogDebug("Admob: Either Not Initialized or Already Showing App open");
        return;
    }
    if (_appOpenAd) {
        PresentAppOpen(Placement);
    } else if (!_loadingAppOpen) {
        QB_Extensions::LogDebug("Admob: App open was null");
        // A new call to show gives loading its full three retries again. This call loads an
        // advertisement but does not present it.
        currentAppOpenLoadingTry = 0;
        RequestAppOpenAd();
    }
}

void AdNetworkAdmob::PresentAppOpen(AdLocation placement) {
    QB_Extensions::LogDebug("Admob: Showing App open");
    TrackShow(AdType::AppOpen, "None", placement);
    // Now rather than at the kit's report, which is handled only after the pause and the resume that the show causes.
    AdsManager::ShowingAppOpen = true;
    _appOpenAd->Show(
        {.opened = PostedReportTo(*this, &AdNetworkAdmob::AppOpenAd_OnAdDidPresentFullScreenContent),
         .failedToShow = PostedReportTo(*this, &AdNetworkAdmob::AppOpenAd_OnAdFailedToPresentFullScreenContent),
         .paid = PostedReportTo(*this, &AdNetworkAdmob::AppOpenAd_OnPaidEvent),
         .closed = PostedReportTo(*this, &AdNetworkAdmob::AppOpenAd_OnAdDidDismissFullScreenContent)});
}

void AdNetworkAdmob::AppOpenAd_OnAdDidPresentFullScreenContent() { _mIsShowingAppOpenAd = true; }

void AdNetworkAdmob::AppOpenAd_OnAdFailedToPresentFullScreenContent(Error error) {
    // The flag went up before the show, so it must come down here, or ShowAppOpen would return
    // early from then on.
    AdsManager::ShowingAppOpen = false;
    if (error) TrackFailure(AdType::AppOpen, error->text);
    // A failed show is treated like a failed load: after two seconds the next unit is tried,
    // within the same limit of tries.
    ScheduleNextAppOpen();
}

void AdNetworkAdmob::AppOpenAd_OnAdDidDismissFullScreenContent() {
    // Goes back to the first unit before the new request, which reads the index.
    _appOpenIndex = 0;
    // Also lowers the showing flag that the opened report raised.
    DestroyAppOpen();
    RequestAppOpenAd();
    AdsManager::Instance->AppOpenDismissed();
}

void AdNetworkAdmob::AppOpenAd_OnPaidEvent(PaidValue value) { ReportRevenue(value, SEAdType::Other, _appOpenImp); }
