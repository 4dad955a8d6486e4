#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Event.h"

struct ImpressionInfo {
    // US dollars.
    double revenue = 0;
    // The network that served the advertisement.
    std::string networkName;
    std::string unit;
};

// The second advertising network. It keeps the loaded advertisements itself, one for each unit, and raises its events
// on the main thread.
class SecondNetworkKit {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };
    enum class BannerPosition { TopLeft, TopCenter, TopRight, Center, BottomLeft, BottomCenter, BottomRight };

    struct Reports {
        Event<> loaded;
        Event<> failedToLoad;
        Event<> failedToShow;
        Event<const std::optional<ImpressionInfo>&> paid;
        // Rewarded advertisements only. It may come after `hidden`.
        Event<> rewardEarned;
        Event<> hidden;
    };

    virtual ~SecondNetworkKit() = default;

    virtual void SetTestDevices(const std::vector<std::string>& advertisingIds) = 0;
    virtual void SetKey(const std::string& key) = 0;
    virtual void Start() = 0;

    virtual void Load(Format format, const std::string& unit) = 0;
    virtual bool IsReady(Format format, const std::string& unit) const = 0;
    virtual void Show(Format format, const std::string& unit) = 0;

    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void MoveBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    Reports& ReportsOf(Format format) { return reports[std::size_t(format)]; }

    Event<> started;

private:
    std::array<Reports, 3> reports;
};
