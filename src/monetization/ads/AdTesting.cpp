/*
 * Hands each button press to the one AdsManager, which must already exist, so that tests meet the
 * same rules as the game.
 */
#include "monetization/ads/AdTesting.h"

#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Label.h"

namespace {

// A free function that holds no object, so it can still be called after the panel has gone.
void ToastResult(bool earned) {
    QB_Extensions::ShowAndroidToast(earned ? "Rewarded Ad Completed" : "Rewarded Ad NOT Completed");
}

}  // namespace

void AdTesting::Update() { Text->SetText("  " + NumberText::Fixed(AdsManager::Instance->adGapTimer, 2)); }

void AdTesting::ShowInterstitial() { AdsManager::Instance->PlayInterstitialAd(AdLocation::Testing); }

void AdTesting::ShowRewarded() { AdsManager::Instance->PlayRewardedAd(ToastResult, AdLocation::UnDefine); }

void AdTesting::ShowAppOpen() { AdsManager::Instance->ShowAppOpen(AdLocation::Testing); }

void AdTesting::SwitchToAdmob() {
    QB_Extensions::LogDebug("Switching to Admob");
    // The manager reads the priorities at each request, so the next one already follows the
    // switch; the other network remains the fallback.
    AdsManager::Settings().OverrideAllPrioritiesTo(AdSdkType::Admob);
}

void AdTesting::SwitchToApplovin() {
    QB_Extensions::LogDebug("Switching to Applovin");
    AdsManager::Settings().OverrideAllPrioritiesTo(AdSdkType::Applovin);
}
