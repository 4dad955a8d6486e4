#pragma once

#include "monetization/ads/AdsSetting.h"

class JsonReader;

// data/ads.json: the advertising settings, and the values of the components that work with them.
struct AdsData {
    struct AutomaticInterstitial {
        bool playInterstitialAdAfterThisTime = false;
        float invokeGapBeforeAutoInterstitialPlay = 0;
    };

    struct Tracker {
        float MaxAdRevenueThershold = 0;
        float minRevenueThershold = 0;
        int impressionValue_ForRevenue = 0;
        bool showLogsOnDevice = false;
        bool showLogsOnAndroidToast = false;
    };

    struct Screen {
        bool shown = false;
        float splashTime = 7;
        float slowDownAtFill = 0.7f;
    };

    AdsSetting settings;
    AutomaticInterstitial automaticInterstitial;
    Tracker tracker;
    // Over the start of the launch, and over the start of the game scene.
    Screen splashScreen;
    Screen loadingScreen;
};

void Read(JsonReader& json, AdsData& data);
