#pragma once

#include <string>

// The names of placements and formats are sent to analytics as they are spelt here.
enum class AdLocation {
    None,
    banner,
    SplashEnd,
    WinPanel,
    FailPanel,
    UnPause,
    UnDefine,
    Auto,
    Testing,
    Cash2X,
    RewardedDiamonds,
    HomeButton,
};

enum class AdType { Banner, Mrec, Interstitial, Rewarded, AppOpen, NativeAd, Interstitial2 };

// The kind of advertisement in an impression record; the attribution kit receives the number.
enum class SEAdType {
    Other,
    Rewarded_Video_Ads,
    Splash_Ads,
    Interstitial_Ads,
    Full_Screen_Videos,
    Banner_Ads,
    In_Feed_Ads,
    Native_Video_Ads,
    Playable_Ads,
    Pre_movie_Ads,
    Mrec,
};

// The second network and the first.
enum class AdSdkType { Applovin, Admob };

enum class BannerWidth { Full, Half };

// What the first network was last asked to load for a format.
struct AdmobImpressionData {
    std::string adUnit;
    AdType adType = AdType::Banner;
};
