/*
 * Implements the small helpers that advertising and analytics share: a cached connection check,
 * stored flags, test units, debug output, Android toasts and text formatting. Debug output depends
 * on the settings of AdsManager, and LogDebug can pass its text on to a toast as well.
 */
#include "monetization/QB_Extensions.h"

#include <cctype>
#include <cmath>

#include "monetization/ads/AdsManager.h"
#include "platform/android/Android.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr std::string_view kAdsRemovedKey = "AdsRemoved";
constexpr std::string_view kAppOpenMarkerKey = "ShowAppOpenAfterwards";
constexpr int kShortToast = 0;
constexpr double kMegabytesPerTenthOfGB = 102.4;

struct ToastHandles {
    JavaObject player;
    JavaObject activity;
    JavaObject toastClass;
};

PerLaunch<std::optional<ToastHandles>> toastHandles;

const ToastHandles& GetToastHandles() {
    // The Java handles are looked up on first use and then kept for the rest of the launch.
    if (!*toastHandles) {
        const JavaObject player = Android::FindClass(Android::kPlayerClass);
        toastHandles = ToastHandles{player, player.GetStatic<JavaObject>("currentActivity"),
                                    Android::FindClass("android.widget.Toast")};
    }
    return **toastHandles;
}

// The instance is tested first, so logging before the manager exists stays silent and does not ask
// for its settings.
bool DebugLogsAreOn() { return AdsManager::Instance && AdsManager::Settings().debugLogs; }

}  // namespace

bool QB_Extensions::InternetAvailable() {
    // The stored time starts at -10 and the interval is 5, so a first call at time 0 sees 10
    // seconds gone by and asks the system.
    if (Time::HasReached(Time::RealNow() - _internetCacheTime, InternetCacheInterval)) {
        _cachedInternetAvailable = Application::IsOnline();
        _internetCacheTime = Time::RealNow();
    }
    return _cachedInternetAvailable;
}

bool QB_Extensions::ShowAppOpenAfterwards() {
    // The presence of the key is what counts; its value is not read.
    if (Prefs::HasKey(kAppOpenMarkerKey)) return true;
    Prefs::SetInt(kAppOpenMarkerKey, 1);
    return false;
}

bool QB_Extensions::AdsRemoved() { return Prefs::GetInt(kAdsRemovedKey) == 1; }

void QB_Extensions::SetAdsRemoved(bool value) {
    // The live flag and the stored one change together, so running code and the next launch agree.
    AdsManager::AdsRemoved = value;
    Prefs::SetInt(kAdsRemovedKey, value ? 1 : 0);
}

std::optional<std::string_view> QB_Extensions::GetAdmobTestID(AdType type) {
    switch (type) {
        case AdType::Banner:
        case AdType::Mrec: return "ca-app-pub-3940256099942544/6300978111";
        case AdType::Interstitial: return "ca-app-pub-3940256099942544/1033173712";
        case AdType::Rewarded: return "ca-app-pub-3940256099942544/5224354917";
        case AdType::AppOpen: return "ca-app-pub-3940256099942544/9257395921";
        case AdType::NativeAd: return "ca-app-pub-3940256099942544/2247696110";
        // No test unit exists for this type here, so the caller gets nullopt.
        case AdType::Interstitial2: break;
    }
    return std::nullopt;
}

void QB_Extensions::LogDebug(std::string_view text) {
    if (!DebugLogsAreOn()) return;
    Log::Info("{}", text);
    if (AdsManager::Settings().showDebugOnToast) ShowAndroidToast(text);
}

void QB_Extensions::LogError(std::string_view text) {
    if (DebugLogsAreOn()) Log::Error("{}", text);
}

void QB_Extensions::ShowAndroidToast(std::string_view message, bool /*logOnDebug*/) {
    if (!Android::IsAvailable()) return;
    const ToastHandles& handles = GetToastHandles();
    if (!handles.activity) return;

    // The runnable owns copies of the handles and the text, since it may run after this call has
    // returned. Android wants a toast made on a thread with a looper, hence the UI thread.
    const JavaObject::Runnable show = [handles, text = std::string(message)] {
        handles.toastClass.Call<JavaObject>("makeText", handles.activity, text, kShortToast).Call("show");
    };
    handles.activity.Call("runOnUiThread", show);
}

// Counts tenths of a GB, rounds up and scales back: 3700 MB / 102.4 is about 36.1, which becomes
// 37 and then 3.7.
float QB_Extensions::RamSize() { return float(std::ceil(Application::MemoryMB() / kMegabytesPerTenthOfGB)) / 10; }

std::string QB_Extensions::FirstLetterSmall(std::string_view input) {
    std::string text(input);
    // The cast matters because tolower is undefined for a negative char, which bytes outside ASCII
    // can be.
    if (!text.empty()) text[0] = char(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::string QB_Extensions::FirstLetterCapital(std::string_view input) {
    std::string text(input);
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string QB_Extensions::DictionaryToString(const TextMap& dictionary) {
    std::string text = "{";
    for (const auto& [key, value] : dictionary) text += fmt::format("{} : {}, ", key, value);
    // Cuts the separator left after the last pair. An empty dictionary leaves the brace alone,
    // which is not in the set, so the result is "{}".
    text.erase(text.find_last_not_of(", ") + 1);
    return text + '}';
}
