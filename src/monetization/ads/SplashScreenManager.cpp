/*
 * Keeps the splash in front while its bar fills, then records the launch, tells the listeners if
 * asked to, and destroys the node. FillImmediately reaches the current splash through _instance,
 * which is set from creation to the end.
 */
#include "monetization/ads/SplashScreenManager.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/storage/Prefs.h"

namespace {
constexpr std::string_view kLaunchKey = "Lunch";
constexpr int kLaunchedBefore = 5;
}  // namespace

void SplashScreenManager::OnCreate() {
    BeginFilling();
    _instance = this;
    isLoading = true;
}

void SplashScreenManager::Start() { GetNode().MoveToLastSibling(); }

void SplashScreenManager::Update() {
    if (isLoading && Fill()) EndTheSplash();
}

void SplashScreenManager::FillImmediately() {
    if (!_instance) {
        Log::Error("Splash Screen Instance was not found");
        return;
    }
    _instance->_fillImmediately = true;
}

void SplashScreenManager::EndTheSplash() {
    _instance = nullptr;
    isLoading = false;
    Log::Info("end Splash");
    // Recorded before the event is raised, so a listener that asks IsFirstLaunch is already told
    // no.
    if (IsFirstLaunch()) SetIsFirstLaunch(false);
    if (invokeSplashScreenEndedOnSceneLoad) onSplashScreenEnded.Raise();
    GetNode().Destroy();
}

// Only 0 means a first launch, so the stored 5 serves as a plain mark.
bool SplashScreenManager::IsFirstLaunch() const { return Prefs::GetInt(kLaunchKey) == 0; }

void SplashScreenManager::SetIsFirstLaunch(bool) { Prefs::SetInt(kLaunchKey, kLaunchedBefore); }

void SplashScreenManager::SplashScreenEndedExample() { Log::Info("Splash Screen Ended"); }
