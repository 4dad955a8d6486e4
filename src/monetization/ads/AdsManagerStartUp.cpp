// The creation of the AdsManager and the sequence that starts the outside kits. Whatever a kit does, the sequence ends
// and the loading screen is released: every wait is bounded, and without internet the start is put off.

#include "monetization/PersistentSingleton.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/FirebaseManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/kits/Kits.h"

namespace {

// A gap of 15 or less is replaced by the fallback in OnCreate, so 15 becomes 20 while 16 is kept.
constexpr int kTooShortGap = 15;
constexpr int kFallbackGap = 20;

constexpr float kMegabytesPerGB = 1024;
constexpr float kTooLittleRamForKits = 2;
constexpr float kLeastRamForSecondNetwork = 3;

constexpr float kPauseBeforeAttribution = 0.5f;
constexpr float kPauseBeforeCompletion = 0.5f;

}  // namespace

void AdsManager::OnCreate() {
    if (!BecomePersistentSingleton(*this)) return;

    if (!adsSettings) {
        Log::Error("Ads Settings Reference not Found");
        // No kit will start, so every request is refused as on a device with too little memory.
        adsSettings.emplace();
        // AdsInitializationRoutine returns as soon as it sees this flag, without touching
        // loadingFinished, so the loading screen has to be released here.
        adsinitializationStarted = true;
        loadingFinished = true;
    }

    CanCheckAdButtonAdAvailability = true;
    _canShowNextAppOpen = QB_Extensions::ShowAppOpenAfterwards();
    ShowingAppOpen = false;
    _showAppOpenOnLoad = adsSettings->showAppOpenOnLoad;
    AdsRemoved = QB_Extensions::AdsRemoved();
    BlockInterstitials = adsSettings->blockInterstitials;
    BlockBanner = adsSettings->blockBanner;
    if (adsSettings->interstitialGap <= kTooShortGap) SetAdsGapTime(kFallbackGap);
    _recheckingTimer = adsSettings->AdsCheckingTime;
    BannerIsVisible = false;
    MrecIsVisible = false;
}

void AdsManager::Initialize_AdNetworks() {
    Application::KeepScreenOn();
    StartRoutine(AdsInitializationRoutine());
}

// Measures once and then answers from RamSize. A reading of 3072 MB gives 3, and a reading of 0 or
// less counts as 2, which the start-up treats as too little memory.
float AdsManager::GetTotalRAMInGB() {
    if (!_ramQueried) {
        _ramQueried = true;
        const int megabytes = Application::MemoryMB();
        RamSize = megabytes > 0 ? float(megabytes) / kMegabytesPerGB : kTooLittleRamForKits;
    }
    return RamSize;
}

Routine AdsManager::AdsInitializationRoutine() {
    RamSize = GetTotalRAMInGB();
    // A run that is under way or complete ends a second call here. PostponeStartUp clears the
    // flag, which is what lets a retry through.
    if (adsinitializationStarted) co_return;
    // The limit itself is refused, so exactly 2 starts no kit.
    if (RamSize <= kTooLittleRamForKits) {
        adsinitializationStarted = true;
        loadingFinished = true;
        co_return;
    }
    QB_Extensions::LogDebug("AdsInitializationRoutine_start");
    RamSizeChecked = true;

    if (!QB_Extensions::InternetAvailable()) {
        PostponeStartUp();
        Log::Info("Checking for internet");
        co_return;
    }
    // Set before the first wait, so a call made while this routine is suspended can't start the
    // kits a second time.
    adsinitializationStarted = true;
    checkForInternet = false;

    co_await StartRemoteConfiguration();
    static constexpr std::array kLaterSteps{&AdsManager::StartFirstNetwork, &AdsManager::StartAttribution,
                                            &AdsManager::StartSecondNetwork, &AdsManager::StartEventAnalytics};
    // When the connection is lost between steps, the retry runs the whole routine from the remote
    // configuration on, not from the step that was reached.
    for (const auto step : kLaterSteps) {
        if (!QB_Extensions::InternetAvailable()) {
            PostponeStartUp();
            co_return;
        }
        co_await (this->*step)();
    }

    co_await Seconds(kPauseBeforeCompletion);
    AllSDKsInitialized = true;
    loadingFinished = true;
    QB_Extensions::LogDebug("All SDKs Initialized");
    QB_Extensions::LogDebug("AdsInitializationRoutine_complete");
}

Routine AdsManager::StartRemoteConfiguration() {
    FirebaseManager::Initialize();
    co_await WaitForSdkInit([] { return *FirebaseManager::hasInitialized; }, firebaseInitTimeout, "Firebase");
}

Routine AdsManager::StartFirstNetwork() {
    admob->ShowConsentAndInitialize();
    co_await WaitForSdkInit([this] { return admob->isInitialized; }, admobInitTimeout, "Admob");
}

// PreInitSolarEngine has to come before InitSolarEngine. With UseSolarEngine off, both return
// without starting anything and SolarEngineInitialized stays false, so waiting for it would only
// use up the timeout.
Routine AdsManager::StartAttribution() {
    eventsTracker->PreInitSolarEngine();
    co_await RealSeconds(kPauseBeforeAttribution);
    eventsTracker->InitSolarEngine();
    if (!adsSettings->UseSolarEngine) co_return;
    co_await WaitForSdkInit([this] { return eventsTracker->SolarEngineInitialized; }, solarEngineInitTimeout,
                            "SolarEngine");
}

Routine AdsManager::StartSecondNetwork() {
    if (!CheckApplovinInitialization(RamSize)) co_return;
    co_await WaitForSdkInit([this] { return applovin->isInitialized; }, applovinInitTimeout, "Applovin");
}

Routine AdsManager::StartEventAnalytics() {
    eventsTracker->InitializeTracker();
    co_await WaitForSdkInit([] { return GetKits().events.HasStarted(); }, byteBrewInitTimeout, "ByteBrew");
}

// At exactly 3 GB showMediationOn3Gb decides, and off Android memory doesn't matter. With 2.5 on
// Android the network is not started, and both priorities move to the first one so that requests
// don't begin with a network that never came up. The answer tells StartSecondNetwork whether there
// is anything to wait for.
bool AdsManager::CheckApplovinInitialization(float ramSize) {
    const bool hasRoom = ramSize > kLeastRamForSecondNetwork ||
                         (ramSize == kLeastRamForSecondNetwork && adsSettings->showMediationOn3Gb);
    if (hasRoom || !QB_Extensions::AndroidPlatform()) {
        applovin->Initialize();
        return true;
    }
    QB_Extensions::LogDebug("Not Enough Memory to Initialize Applovin, switching all priorities to Admob");
    adsSettings->OverrideAllPrioritiesTo(AdSdkType::Admob);
    return false;
}

Routine AdsManager::WaitForSdkInit(std::function<bool()> isInitialized, float timeout, std::string sdkName) {
    float elapsed = 0;
    // Real time is added a frame at a time, so the wait can overrun a little: with a timeout of 1
    // and frames of 0.4 it ends at 1.2. A kit that is ready at once costs no frame.
    while (!isInitialized() && elapsed < timeout) {
        elapsed += Time::RealDelta();
        co_await NextFrame();
    }
    // Asked again because the kit may have come up during the last frame, after the time had run
    // out.
    if (isInitialized()) {
        QB_Extensions::LogDebug(fmt::format("{} initialized in {}s", sdkName, NumberText::Fixed(elapsed, 2).View()));
    } else {
        QB_Extensions::LogDebug(fmt::format("{} init timed out after {}s, continuing anyway", sdkName,
                                            NumberText::General(timeout).View()));
    }
}

// Releases the loading screen, reopens the guard in AdsInitializationRoutine and arms
// CountDownToRetry.
void AdsManager::PostponeStartUp() {
    t = kInternetRetrySeconds;
    loadingFinished = true;
    adsinitializationStarted = false;
    checkForInternet = true;
}

void AdsManager::CountDownToRetry() {
    if (!checkForInternet) return;
    t -= Time::Delta();
    if (t > 0) return;
    t = 0;
    // Cleared before the call, because a start that finds no internet sets it again through
    // PostponeStartUp, and clearing it later could cancel that retry.
    checkForInternet = false;
    Initialize_AdNetworks();
}
