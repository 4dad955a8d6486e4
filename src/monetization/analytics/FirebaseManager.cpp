/*
 * Starts the service kit with retries, then fetches the remote values and raises one of two events
 * with the outcome. Initialize hands the work to a routine on a separate node, so it outlives the
 * component that asked for it. The steps share per-launch statics: TryToStart sets the config
 * pointer and hasInitialized, InitFirebaseAsync reads that flag to see whether the attempt worked,
 * and the getters read through the pointer. Until the pointer is set, the getters return the
 * caller's default.
 */
#include "monetization/analytics/FirebaseManager.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/kits/Kits.h"
#include "platform/kits/ServiceKit.h"
#include "platform/reflection/EnumNames.h"

namespace {

// With a minimum interval of zero, values fetched a moment ago do not count as fresh enough to
// skip the request.
constexpr RemoteConfig::Settings kFetchSettings{.fetchTimeoutMilliseconds = 15000,
                                                .minimumFetchIntervalMilliseconds = 0};

// Runs the routines on a node of its own, which lasts as long as the launch.
class ServiceTasks final : public Component {
public:
    // The node is made on first use and kept across scene loads, so a scene change does not cut a
    // routine off.
    static void Run(Routine routine) {
        if (!runner) {
            Node& node = Node::Create("ServiceTasks");
            Scenes::KeepAcrossLoads(node);
            runner = node.Add<ServiceTasks>();
        }
        runner->StartRoutine(std::move(routine));
    }

private:
    static inline Ref<ServiceTasks> runner;
};

// The task must be a local of the waiting routine.
template <class T>
Wait Ended(const std::future<T>& task) {
    // A wait of zero only asks for the state, so the main thread is not blocked. A task that
    // failed is ready too, and its exception comes out of the get() that follows.
    return Until([&task] { return task.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
}

// An event goes on past a subscriber that throws; here that has to count as a failure.
void RaiseOrThrow(Event<>& event) {
    const int faultsBefore = Faults::Count();
    event.Raise();
    if (Faults::Count() != faultsBefore) throw std::runtime_error(Faults::Last());
}

// A null config means the service has not started. A value from any other source than the server
// counts as absent, so that the caller's default wins over it.
std::optional<RemoteConfig::Value> FindRemoteValue(const RemoteConfig* config, std::string_view key) {
    if (!config) return std::nullopt;
    RemoteConfig::Value value = config->Get(key);
    if (value.source != RemoteConfig::Source::Remote) return std::nullopt;
    return value;
}

}  // namespace

void FirebaseManager::OnCreate() {
    if (!instance) instance = this;
}

void FirebaseManager::Initialize() {
    // The second flag covers the time between the first call and the end of its attempts, when
    // hasInitialized is still false.
    if (!instance || hasInitialized || _initializationStarted) return;
    _initializationStarted = true;
    ServiceTasks::Run(InitFirebaseAsync());
}

// Makes up to three attempts, with 3 real seconds after the first and the second but none after
// the last.
Routine FirebaseManager::InitFirebaseAsync() {
    for (int attempt = 1; attempt <= MaxInitializationAttempts; ++attempt) {
        co_await TryToStart(attempt);
        if (hasInitialized) {
            // This runs as a routine of its own, so a failed fetch does not repeat the start-up.
            ServiceTasks::Run(ConfigureAndFetchRemoteConfigAsync());
            co_return;
        }
        if (attempt < MaxInitializationAttempts) co_await RealSeconds(RetryDelayMilliseconds / 1000.0f);
    }
    // Clearing the flag lets a later Initialize begin a new round of attempts.
    _initializationStarted = false;
    Log::Error("Firebase failed to initialize after {} attempts.", MaxInitializationAttempts);
}

// Reports failure only by leaving hasInitialized false. Exceptions end here as log lines, so the
// caller's loop can go on to the next attempt.
Routine FirebaseManager::TryToStart(int attempt) {
    const std::string thisAttempt =
        fmt::format("Firebase initialization attempt {}/{}", attempt, MaxInitializationAttempts);
    try {
        ServiceKit& kit = GetKits().service;
        auto check = kit.CheckDependencies();
        co_await Ended(check);
        if (const auto status = check.get(); status != ServiceKit::Dependencies::Available) {
            Log::Warning("{} failed with dependency status: {}.", thisAttempt, EnumName(status));
            co_return;
        }
        _firebaseApp = &kit.DefaultApp();
        kit.SetCollecting(true);
        _remoteConfig = &kit.DefaultRemoteConfig();
        // Set after the calls that may throw, so once it is true the config pointer can be used.
        hasInitialized = true;
        _initializationStarted = false;
        Log::Info("Firebase initialized successfully on attempt {}.", attempt);
    } catch (const TaskCancelled&) {
        Log::Warning("{} was cancelled.", thisAttempt);
    } catch (const std::exception& error) {
        Log::Warning("{} failed: {}", thisAttempt, error.what());
    }
}

Routine FirebaseManager::ConfigureAndFetchRemoteConfigAsync() {
    try {
        RemoteConfig& config = **_remoteConfig;
        auto apply = config.Apply(kFetchSettings);
        co_await Ended(apply);
        // There is no result to read, but get() rethrows a failed apply, and the fetch is then not
        // tried.
        apply.get();

        auto fetch = config.FetchAndActivate();
        co_await Ended(fetch);
        const bool hasNewValues = fetch.get();

        // A subscriber that throws leads to the catch below, so the failure event can follow the
        // load event in the same run.
        RaiseOrThrow(*OnRemoteConfigDataLoad);
        Log::Info("{}", hasNewValues ? "New Remote Config values fetched and activated."
                                     : "Remote Config completed with cached or already-activated values.");
        co_return;
    } catch (const TaskCancelled&) {
        Log::Warning("Remote Config configuration or fetch was cancelled.");
    } catch (const std::exception& error) {
        Log::Warning("Remote Config configuration or fetch failed: {}", error.what());
    }
    OnRemoteConfigDataFailed->Raise();
}

// An unstarted service also leaves the value empty, so that case is tested first to log the right
// reason.
std::string FirebaseManager::GetRemoteConfigJsonValue(std::string_view key, std::string_view defaultValue) {
    const auto value = FindRemoteValue(_remoteConfig, key);
    if (!*_remoteConfig) {
        Log::Error("Remote Config is not initialized. Returning default value for key: {}", key);
    } else if (!value) {
        Log::Error("Remote Config key not found or not remote value: {}", key);
    } else if (value->text.empty()) {
        Log::Error("Remote Config JSON is empty for key: {}", key);
    } else {
        Log::Info("Remote Config JSON Found for key: {}", key);
        Log::Info("{}", value->text);
        return value->text;
    }
    return std::string(defaultValue);
}

// Unlike the text getter, the three typed ones fall back to the default without a log entry.
int FirebaseManager::GetRemoteConfigValue(std::string_view key, int defaultValue) {
    const auto value = FindRemoteValue(_remoteConfig, key);
    return value ? int(value->integer) : defaultValue;
}

bool FirebaseManager::GetRemoteConfigValue(std::string_view key, bool defaultValue) {
    const auto value = FindRemoteValue(_remoteConfig, key);
    return value ? value->boolean : defaultValue;
}

float FirebaseManager::GetRemoteConfigValue(std::string_view key, float defaultValue) {
    const auto value = FindRemoteValue(_remoteConfig, key);
    return value ? float(value->number) : defaultValue;
}
