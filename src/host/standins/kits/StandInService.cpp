/*
 * Plays a service with dependency checks, analytics and remote values, all steered by the profile.
 * Its slow calls return futures that RunLater fulfils from the kits' clock, with failures passed
 * on as exceptions. Events go to KitContext while collecting is on, and remote values can be read
 * once a fetch has succeeded.
 */
#include "host/standins/kits/StandInService.h"

#include <algorithm>
#include <charconv>

#include "host/standins/kits/KitContext.h"
#include "platform/core/Device.h"
#include "platform/core/Host.h"

namespace {

// What `work` returns or throws, after that long.
template <class Work>
auto RunLater(KitContext& context, double seconds, Work work) {
    // A packaged_task cannot be copied, while a std::function must be, so it is shared. It also
    // catches what the work throws and keeps it for whoever calls get(). As the clock must advance
    // for it to run, waiting on the future from the thread that advances the clock would never
    // end.
    const auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    context.After(seconds, [task] { (*task)(); });
    return task->get_future();
}

ServiceKit::Dependencies EndCheck(KitProfile::Check outcome) {
    using Check = KitProfile::Check;
    if (outcome == Check::Cancelled) throw TaskCancelled();
    if (outcome == Check::Fails) throw std::runtime_error("the check broke off");
    return outcome == Check::Available ? ServiceKit::Dependencies::Available : ServiceKit::Dependencies::Missing;
}

template <class Number>
Number ParseOrZero(const std::string& text) {
    Number number = 0;
    // A failed parse leaves the 0 in place, and reading stops at the first character that does not
    // fit. For "2.5" an integer gets 2 and a double 2.5; "true" gives 0 for both.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

std::future<ServiceKit::Dependencies> StandInService::CheckDependencies() {
    context.Trace("service: check");
    const KitProfile::Service& service = context.profile.service;
    // A future can be taken from a promise only once, so each call starts a new one. It is kept
    // and never fulfilled, which leaves the check pending.
    if (!service.starts) return (endlessCheck = {}).get_future();
    // With two outcomes listed, successive calls use 0, 1, 1 and so on. The list must not be
    // empty, which loading the profile sees to.
    const KitProfile::Check outcome = service.checks[std::min(checksMade++, service.checks.size() - 1)];
    return RunLater(context, service.startSeconds, [outcome] { return EndCheck(outcome); });
}

void StandInService::Send(std::string_view eventName, const Parameters& parameters) {
    if (!isCollecting) return;
    HostEvent::Fields fields;
    for (const auto& [key, value] : parameters) {
        fields.emplace_back(key, std::visit([](const auto& held) { return HostEvent::Value(held); }, value));
    }
    context.NoteAnalytics("service", eventName, std::move(fields));
}

std::future<void> StandInService::Apply(const Settings& settings) {
    // The new timeout holds from the clock's next turn, and 2500 milliseconds becomes 2.5. A fetch
    // begun before that still uses the old one.
    return RunLater(context, 0,
                    [this, settings] { fetchTimeoutSeconds = double(settings.fetchTimeoutMilliseconds) / 1000; });
}

std::future<bool> StandInService::FetchAndActivate() {
    context.Trace("service: fetch");
    const double seconds = context.profile.service.fetchSeconds;
    // Whether the fetch times out is settled at the start. With a fetch of 5 seconds and a timeout
    // of 2, it ends after 2 and throws.
    const bool timedOut = seconds > fetchTimeoutSeconds;
    return RunLater(context, std::min(seconds, fetchTimeoutSeconds), [this, timedOut] { return EndFetch(timedOut); });
}

bool StandInService::EndFetch(bool timedOut) {
    using Fetch = KitProfile::Fetch;
    const Fetch outcome = context.profile.service.fetch;
    // A timeout comes before the profile's outcome. Being offline is judged now, at the end of the
    // fetch.
    if (timedOut) throw std::runtime_error("the fetch timed out");
    if (outcome == Fetch::Cancelled) throw TaskCancelled();
    if (outcome == Fetch::Fails || !context.device.IsOnline()) throw std::runtime_error("the service did not answer");
    // NothingNew activates the values as well and differs only in the answer. A later failure does
    // not undo this.
    isActivated = true;
    return outcome == Fetch::NewValues;
}

RemoteConfig::Value StandInService::Get(std::string_view key) const {
    const auto found = context.profile.remoteValues.find(std::string(key));
    // Before the first successful fetch, every key gets the same default value as one that does
    // not exist.
    if (!isActivated || found == context.profile.remoteValues.end()) return {};
    const std::string& text = found->second;
    return {.source = Source::Remote,
            .text = text,
            .integer = ParseOrZero<std::int64_t>(text),
            .number = ParseOrZero<double>(text),
            .boolean = text == "true" || text == "1"};
}
