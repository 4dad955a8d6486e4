/*
 * Assembles the loading scene: the A/B tests, the loading screen with its ads manager, and the
 * splash screen.
 */
#include "content/scenes/LoadingScene.h"

#include "content/ads/AdvertisingManagers.h"
#include "content/ads/TimedScreens.h"
#include "content/data/GameData.h"
#include "content/devtools/DevTools.h"
#include "content/screens/LoadingScreen.h"
#include "monetization/ads/AdsManager.h"
#include "presentation/loading/SplashLoading.h"

void BuildLoadingScene(const GameData& data) {
    BuildAbTestManager(data.abTests);
    // The right side of an assignment is evaluated first since C++17, so the advertising managers
    // are built before the screen.
    BuildLoadingScreen(data.interfaceSettings).adsManager = BuildAdvertisingManagers(data.ads);
    BuildSplashScreen(data.ads.splashScreen);
}
