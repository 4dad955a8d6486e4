#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

class RemoteConfig;
struct ServiceApp;

// The static front to the remote-configuration and analytics service. The component only has to exist when Initialize
// is called; a start that is under way goes on without it.
class FirebaseManager final : public Component {
public:
    using RemoteConfigDataLoadEvent = Event<>;
    using RemoteConfigDataFailedEvent = Event<>;

    void OnCreate() override;

    // Starts the service and then fetches the remote values. Does nothing while it is starting or once it has started.
    static void Initialize();

    // The remote text, or else `defaultValue` and an error in the log.
    static std::string GetRemoteConfigJsonValue(std::string_view key, std::string_view defaultValue);
    static int GetRemoteConfigValue(std::string_view key, int defaultValue);
    static bool GetRemoteConfigValue(std::string_view key, bool defaultValue);
    static float GetRemoteConfigValue(std::string_view key, float defaultValue);
    static std::uint64_t GetMinimumFetchIntervalMilliseconds() { return ProductionFetchIntervalMilliseconds; }

    // Nothing is sent to the service before this is set.
    static inline PerLaunch<bool> hasInitialized;
    // Neither is raised while the service has not started.
    static inline PerLaunch<RemoteConfigDataLoadEvent> OnRemoteConfigDataLoad;
    static inline PerLaunch<RemoteConfigDataFailedEvent> OnRemoteConfigDataFailed;

private:
    static constexpr int MaxInitializationAttempts = 3;
    static constexpr int RetryDelayMilliseconds = 3000;
    static constexpr std::uint64_t ProductionFetchIntervalMilliseconds = 12 * 60 * 60 * 1000;

    static Routine InitFirebaseAsync();
    static Routine TryToStart(int attempt);
    static Routine ConfigureAndFetchRemoteConfigAsync();

    static inline Ref<FirebaseManager> instance;
    static inline PerLaunch<ServiceApp*> _firebaseApp;
    static inline PerLaunch<RemoteConfig*> _remoteConfig;
    static inline PerLaunch<bool> _initializationStarted;
};
