#pragma once

#include <functional>
#include <string>

// Ties the revenue of an installation to the campaign that brought it.
class AttributionKit {
public:
    struct Configuration {
        bool logging = false;
        // May come on any thread. The code is 0 when all went well.
        std::function<void(int code)> started;
    };

    struct Impression {
        std::string adPlatform;
        std::string mediationPlatform;
        std::string adId;
        int adType = 0;
        // The revenue of a thousand such impressions.
        double ecpm = 0;
        std::string currency;
        bool rendered = false;
    };

    virtual ~AttributionKit() = default;

    virtual void Prepare(const std::string& appKey) = 0;
    virtual void Start(const std::string& appKey, Configuration configuration) = 0;
    virtual void Track(const Impression& impression) = 0;
};
