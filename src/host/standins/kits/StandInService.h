/*
 * Serves as the service kit and as its remote configuration in one object, so the collecting,
 * fetch and activation state sit side by side in its fields. The KitContext is held by reference
 * and must outlive it.
 */
#pragma once

#include "platform/kits/ServiceKit.h"

class KitContext;

class StandInService final : public ServiceKit, private RemoteConfig {
public:
    explicit StandInService(KitContext& kitContext) : context(kitContext) {}

    std::future<Dependencies> CheckDependencies() override;
    ServiceApp& DefaultApp() override { return app; }
    // RemoteConfig is a private base, so outside callers reach the configuration through this
    // conversion and not from the object itself.
    RemoteConfig& DefaultRemoteConfig() override { return *this; }
    void SetCollecting(bool collecting) override { isCollecting = collecting; }
    void Send(std::string_view eventName, const Parameters& parameters) override;

private:
    std::future<void> Apply(const Settings& settings) override;
    std::future<bool> FetchAndActivate() override;
    Value Get(std::string_view key) const override;

    bool EndFetch(bool timedOut);

    KitContext& context;
    ServiceApp app;
    std::size_t checksMade = 0;
    bool isCollecting = false;
    double fetchTimeoutSeconds = 0;
    bool isActivated = false;
    // A promise that is dropped counts as broken, so one that is never to be kept waits here.
    std::promise<Dependencies> endlessCheck;
};
