/*
 * Declares the second network's kit, which adds to the shared context a record of the units that
 * are ready to show.
 */
#pragma once

#include <map>
#include <set>

#include "platform/kits/SecondNetworkKit.h"

class KitContext;

class StandInSecondNetwork final : public SecondNetworkKit {
public:
    explicit StandInSecondNetwork(KitContext& kitContext) : context(kitContext) {}

    void SetTestDevices(const std::vector<std::string>& advertisingIds) override;
    void SetKey(const std::string& key) override;
    void Start() override;

    void Load(Format format, const std::string& unit) override;
    bool IsReady(Format format, const std::string& unit) const override;
    void Show(Format format, const std::string& unit) override;

    void ShowBanner(const std::string& unit) override;
    void HideBanner(const std::string& unit) override;
    void MoveBanner(const std::string& unit, BannerPosition position) override;
    void DestroyBanner(const std::string& unit) override;

private:
    KitContext& context;
    /* A unit enters when its load is filled and leaves when it is shown, whether or not the
       showing then succeeds. Each format has its own set, so one unit name can be ready in one
       format and not in another. */
    std::map<Format, std::set<std::string>> readyUnits;
};
