#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "host/standins/Card.h"
#include "host/standins/kits/KitContext.h"

// The card that stands for a full-screen advertisement of either network. An app-open can be closed at once and an
// interstitial after a second; a rewarded one earns after three seconds, and can be closed sooner without its reward.
class PlaceholderAd final : public Card, public std::enable_shared_from_this<PlaceholderAd> {
public:
    struct Network {
        std::string_view name;
        Color color;
        const KitProfile::Network& profile;
    };

    // Each is called from the kits' clock, and none may be empty.
    struct Reports {
        std::function<void()> failedToShow;
        std::function<void(double earned)> opened;
        std::function<void()> rewardEarned;
        std::function<void()> closed;
    };

    // `format` is "Interstitial", "Rewarded" or "AppOpen".
    static void Show(KitContext& context, const Network& network, std::string_view format, Reports reports);
    // The overlay has no strip for a banner, so one is a toast. Answers what it earned.
    static double ShowBanner(KitContext& context, const Network& network);

    PlaceholderAd(KitContext& kitContext, const Network& network, std::string_view format, Reports adReports);

private:
    void CountDown(int secondsLeft);
    void Close();

    KitContext& context;
    Reports reports;
    bool isRewarded;
    bool rewardsAfterClose;
    bool isWatched = false;
};
