// The first network's banner, which is ready for use although no screen shows one.

#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/kits/KitReport.h"
#include "platform/kits/Kits.h"

namespace {
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;
// ShowBanner waits this long before it asks again for a banner that counts as loaded but has no
// view.
constexpr float kMissingViewRetrySeconds = 2;
// The name under which both the retry after a failed load and the request for a missing view are
// scheduled.
constexpr std::string_view kRequestCall = "RequestBanner";
}  // namespace

void AdNetworkAdmob::RequestBanner() {
    QB_Extensions::LogDebug(fmt::format("Admob: Creating Banner, index: {}", _bannerIndex));
    if (!isInitialized) {
        QB_Extensions::LogDebug("Admob: Not banner Initialized");
        return;
    }
    const AdsSetting& settings = AdsManager::Settings();
    const std::string unit = ChooseUnit(AdType::Banner, settings.bannerIds, _bannerIndex);
    // With no unit to ask for, the function leaves before it touches the current view, which stays
    // as it was.
    if (unit.empty()) return;
    QB_Extensions::LogDebug("Admob: Creating Banner " + unit);

    // The old view has to go before its pointer is overwritten, because nothing here could reach
    // it afterwards.
    if (_bannerView) _bannerView->Destroy();
    // Recorded before the load, since BannerView_OnPaidEvent books the revenue under this unit.
    _bannerImp = {unit, AdType::Banner};
    _bannerView = GetKits().firstNetwork.CreateBanner(unit, kBannerWidth, kBannerHeight, settings.admobBannerPos);
    _bannerView->Load(NewAdRequest(),
                      {.loaded = PostedReportTo(*this, &AdNetworkAdmob::BannerView_OnAdLoaded),
                       .failedToLoad = PostedReportTo(*this, &AdNetworkAdmob::BannerView_OnAdFailedToLoad),
                       .opened = PostedReportTo(*this, &AdNetworkAdmob::BannerView_OnAdOpening),
                       .closed = PostedReportTo(*this, &AdNetworkAdmob::BannerView_OnAdClosed),
                       .paid = PostedReportTo(*this, &AdNetworkAdmob::BannerView_OnPaidEvent)});
}

void AdNetworkAdmob::BannerView_OnAdLoaded() {
    BannerLoaded = true;
    RequestCounterBanner = 0;
    QB_Extensions::LogDebug("admob: Banner Ad Loaded");
    // A loaded banner stays hidden until ShowBanner is called.
    if (_bannerView) _bannerView->Hide();
    if (AdsManager::Instance) AdsManager::Instance->CheckShowBannerOnLoad();
}

void AdNetworkAdmob::BannerView_OnAdFailedToLoad(AdError error) {
    BannerLoaded = false;
    TrackFailure(AdType::Banner, error.responseInfo);
    // Each failure moves on to the next unit. With three units, failures at 0 and 1 lead to 1 and
    // 2; the third makes the index 3, so the banner is destroyed, the index returns to 0 and no
    // retry is scheduled.
    if (++_bannerIndex >= std::ssize(AdsManager::Settings().bannerIds)) {
        DestroyBanner();
        return;
    }
    // The counter is compared before it grows, so at most kMaxRetries retries follow one another
    // without a successful load, which sets it back to 0.
    if (RequestCounterBanner < kMaxRetries) RetrySoon(kRequestCall, &AdNetworkAdmob::RequestBanner);
    ++RequestCounterBanner;
}

void AdNetworkAdmob::BannerView_OnAdClosed() { BannerLoaded = false; }

void AdNetworkAdmob::BannerView_OnPaidEvent(PaidValue value) { ReportRevenue(value, SEAdType::Banner_Ads, _bannerImp); }

void AdNetworkAdmob::ShowBanner() {
    QB_Extensions::LogDebug(fmt::format("Admob: Show Banner Called {}", Log::BoolText(_bannerStatus)));
    if (!isInitialized) {
        QB_Extensions::LogDebug("Admob: Not Initialized");
        return;
    }
    if (!BannerLoaded) return;
    if (!_bannerView) {
        QB_Extensions::LogDebug("Admob: bannerView is null");
        CallLater(kRequestCall, kMissingViewRetrySeconds, &AdNetworkAdmob::RequestBanner);
        return;
    }
    QB_Extensions::LogDebug("Admob: Showing Banner");
    _bannerStatus = true;
    AdsManager::BannerIsVisible = true;
    _bannerView->Show();
    TrackShow(AdType::Banner, "Banner", AdLocation::None);
}

void AdNetworkAdmob::HideBanner() {
    // The view and BannerLoaded are kept, so ShowBanner can bring the banner back without a new
    // load.
    if (_bannerView) _bannerView->Hide();
    _bannerStatus = false;
    AdsManager::BannerIsVisible = false;
}

void AdNetworkAdmob::HideBanner2() {
    if (_bannerView2) _bannerView2->Hide();
    _bannerStatus2 = false;
}

void AdNetworkAdmob::RepositionBanner() {
    // The position comes from the settings, so the new one must be stored there first.
    if (_bannerView) _bannerView->MoveTo(AdsManager::Settings().admobBannerPos);
}

void AdNetworkAdmob::DestroyBanner() {
    // The flag is shared with the other network, whose banner may be the visible one, so it is
    // cleared only if this banner was up. The test must come before _bannerStatus is reset below.
    if (_bannerStatus) AdsManager::BannerIsVisible = false;
    if (_bannerView) _bannerView->Destroy();
    _bannerView = nullptr;
    _bannerIndex = 0;
    RequestCounterBanner = 0;
    _bannerStatus = false;
    BannerLoaded = false;
}
