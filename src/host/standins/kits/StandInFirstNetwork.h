/*
 * Declares the first network's kit, which keeps no state of its own beyond the shared context.
 */
#pragma once

#include "platform/kits/FirstNetworkKit.h"

class KitContext;

class StandInFirstNetwork final : public FirstNetworkKit {
public:
    explicit StandInFirstNetwork(KitContext& kitContext) : context(kitContext) {}

    void Configure(const Configuration& configuration) override;
    void Start(std::function<void()> started) override;
    void Load(Format format, const std::string& unit, const Request& request,
              std::function<void(LoadResult)> report) override;
    std::shared_ptr<Banner> CreateBanner(const std::string& unit, int width, int height,
                                         BannerPosition position) override;

private:
    /* Queued tasks reach the context through this kit, so both must live for as long as the clock
       is advanced. */
    KitContext& context;
};
