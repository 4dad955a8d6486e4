/*
 * Runs the loading screen, which first asks for consent if none is saved. It loads the game scene
 * in the background and holds it back while Update moves the bar in two phases: up to 30 percent
 * with the load, then to 100 with a countdown that AdsManager::loadingFinished can cut short.
 * OnLoadingComplete saves the consent and lets the scene in.
 */
#include "presentation/loading/SplashLoading.h"

#include "monetization/ads/AdsManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace {
constexpr std::string_view kConsentKey = "Quindrel";
constexpr int kGameScene = 1;
constexpr int kFramesPerSecond = 60;
// Where a load with its activation held comes to rest.
constexpr float kLoadedProgress = 0.9f;
// The part of the bar that follows the scene load; the rest follows the clock.
constexpr float kFirstPhasePercent = 30;
constexpr float kFullPercent = 100;
}  // namespace

bool SplashLoading::adShow() { return Prefs::GetInt(kConsentKey) == 1; }

// The argument is not read: any call records consent.
void SplashLoading::SetadShow(bool) { Prefs::SetInt(kConsentKey, 1); }

void SplashLoading::Start() {
    scenenLoaded = false;
    const bool hasConsent = adShow();
    if (hasConsent) {
        LoadNextSceneAsync();
    } else {
        consentPanel->SetActive(true);
    }
    // Consent is saved only when loading ends, so the launch that first asks for it brings no
    // offer in the menu.
    showIapPopUP = hasConsent;
    Log::SetEnabled(false);
    Application::SetTargetFrameRate(kFramesPerSecond);
}

void SplashLoading::OnClickConsent() {
    LoadNextSceneAsync();
    consentPanel->SetActive(false);
}

void SplashLoading::LoadNextSceneAsync() {
    if (adsManager) adsManager->Initialize_AdNetworks();
    sceneLoadOperation = Scenes::LoadAsync(kGameScene);
    sceneLoadOperation->allowActivation = false;
    loading = true;
    time = loadingTime;
}

void SplashLoading::Update() {
    if (!loading || !sceneLoadOperation) return;
    if (scenenLoaded) {
        FollowLoadingTime();
    } else {
        FollowSceneLoad();
    }
}

void SplashLoading::FollowSceneLoad() {
    // A held load rests at 0.9, which is 27 percent on the bar; the second phase goes on from 30.
    ShowProgress(kFirstPhasePercent * Clamp01(sceneLoadOperation->progress));
    scenenLoaded = sceneLoadOperation->progress >= kLoadedProgress;
}

void SplashLoading::FollowLoadingTime() {
    time -= Time::Delta();
    if (time < 0 || AdsManager::loadingFinished) {
        ShowProgress(kFullPercent);
        OnLoadingComplete();
        return;
    }
    // The bounds are reversed because time runs down. With a loadingTime of 5 and 4 seconds left
    // this gives 0.2, and the bar shows 44 percent.
    x = InverseLerp(loadingTime, 0, time);
    ShowProgress(Lerp(kFirstPhasePercent, kFullPercent, x));
}

void SplashLoading::ShowProgress(float percent) {
    fillImage->SetAnchoredPosition({Lerp(startPos, 0.0f, percent / kFullPercent), 0});
    percentageText->SetText(NumberText::Fixed(percent, 0) + "%");
}

void SplashLoading::OnLoadingComplete() {
    SetadShow(true);
    // Stops Update, so completion runs once per load.
    loading = false;
    sceneLoadOperation->allowActivation = true;
}

void SplashLoading::OnCLickPrivacy() { Application::OpenUrl(url); }

void SplashLoading::OnCLickExit() { Application::Quit(); }

void SplashLoading::OpenNoRamPanel() {
    deviceNotSupported->SetActive(true);
    // Update stops too, so the bar halts and the held scene is not let in.
    loading = false;
}
