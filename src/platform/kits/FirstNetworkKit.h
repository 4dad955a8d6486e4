#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// What one impression earned.
struct PaidValue {
    // Millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currencyCode;
};

struct AdError {
    std::string text;
    std::string responseInfo;
};

// The first advertising network. All of its reports may come on any thread.
class FirstNetworkKit {
public:
    enum class Format { Interstitial, Rewarded, AppOpen };
    enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

    // The game leaves every option of both at the kit's default.
    struct Configuration {};
    struct Request {};

    // A loaded full-screen advertisement, good for one showing.
    class Ad {
    public:
        // They belong to the showing: once it has begun they come even if the advertisement is destroyed meanwhile.
        struct Reports {
            std::function<void()> opened;
            std::function<void(std::optional<AdError>)> failedToShow;
            std::function<void(PaidValue)> paid;
            // Rewarded advertisements only. It may come after the close.
            std::function<void()> rewardEarned;
            std::function<void()> closed;
        };

        virtual ~Ad() = default;
        virtual bool CanShow() const = 0;
        virtual void Show(Reports reports) = 0;
        virtual void Destroy() = 0;
        virtual std::string ResponseInfo() const = 0;
    };

    class Banner {
    public:
        struct Reports {
            std::function<void()> loaded;
            std::function<void(AdError)> failedToLoad;
            std::function<void()> opened;
            std::function<void()> closed;
            std::function<void(PaidValue)> paid;
        };

        virtual ~Banner() = default;
        virtual void Load(const Request& request, Reports reports) = 0;
        virtual void Show() = 0;
        virtual void Hide() = 0;
        virtual void MoveTo(BannerPosition position) = 0;
        // Ends its reports too.
        virtual void Destroy() = 0;
    };

    struct LoadResult {
        std::shared_ptr<Ad> ad;
        std::optional<AdError> error;
    };

    virtual ~FirstNetworkKit() = default;

    virtual void Configure(const Configuration& configuration) = 0;
    virtual void Start(std::function<void()> started) = 0;
    virtual void Load(Format format, const std::string& unit, const Request& request,
                      std::function<void(LoadResult)> report) = 0;
    virtual std::shared_ptr<Banner> CreateBanner(const std::string& unit, int width, int height,
                                                 BannerPosition position) = 0;
};
