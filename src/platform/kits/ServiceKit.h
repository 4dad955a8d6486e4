#pragma once

#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// What the future of a cancelled task throws. Any other exception is a failure.
struct TaskCancelled : std::runtime_error {
    TaskCancelled() : std::runtime_error("the task was cancelled") {}
};

// The application as the service knows it. The game only holds on to it.
struct ServiceApp {};

// Values that can be changed from afar.
class RemoteConfig {
public:
    enum class Source { Static, Remote, Default };

    struct Settings {
        std::uint64_t fetchTimeoutMilliseconds = 0;
        std::uint64_t minimumFetchIntervalMilliseconds = 0;
    };

    // One value in each of its readings; 0 or false where the text has none.
    struct Value {
        Source source = Source::Static;
        std::string text;
        std::int64_t integer = 0;
        double number = 0;
        bool boolean = false;
    };

    virtual ~RemoteConfig() = default;

    virtual std::future<void> Apply(const Settings& settings) = 0;
    // True when newly fetched values were activated.
    virtual std::future<bool> FetchAndActivate() = 0;
    virtual Value Get(std::string_view key) const = 0;
};

// The remote-configuration and analytics service.
class ServiceKit {
public:
    enum class Dependencies { Available, Missing };

    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;
    // How debug lines refer to a list of parameters.
    static constexpr std::string_view kParametersTypeName = "ServiceKit::Parameters";

    virtual ~ServiceKit() = default;

    // Repairs what it can. The rest of the kit may be used once this has answered Available.
    virtual std::future<Dependencies> CheckDependencies() = 0;
    virtual ServiceApp& DefaultApp() = 0;
    virtual RemoteConfig& DefaultRemoteConfig() = 0;

    virtual void SetCollecting(bool collecting) = 0;
    virtual void Send(std::string_view eventName, const Parameters& parameters) = 0;
};
