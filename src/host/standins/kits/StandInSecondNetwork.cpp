/*
 * Plays the second ad network, which speaks to the game through shared events for each format
 * instead of reports for each call. Load waits on the kits' clock, records a filled unit as ready
 * and raises an event; Show uses up that readiness and hands the rest to PlaceholderAd. Events are
 * raised from the main thread's queue, so each outcome passes through the clock first and the
 * queue second.
 */
#include "host/standins/kits/StandInSecondNetwork.h"

#include "host/standins/kits/PlaceholderAd.h"
#include "platform/core/MainThread.h"
#include "platform/reflection/EnumNames.h"

namespace {

constexpr const char* kServingNetwork = "Placeholder Exchange";

PlaceholderAd::Network ThisNetwork(const KitContext& context) {
    return {"second", Color::Hex(0x1F7A72), context.profile.secondNetwork};
}

// Through the engine's queue, so that the game hears nothing while it is paused.
template <class Report, class... Args>
void RaiseInFrame(Report& report, Args... args) {
    // The arguments are copied but the event is held by reference, so it must still exist when the
    // queue is run.
    MainThread::Post([&report, args...] { report.Raise(args...); });
}

KitContext::Task Raising(Event<>& report) {
    return [&report] { RaiseInFrame(report); };
}

}  // namespace

void StandInSecondNetwork::SetTestDevices(const std::vector<std::string>& advertisingIds) {
    context.Trace("second: {} test devices", advertisingIds.size());
}

void StandInSecondNetwork::SetKey(const std::string&) { context.Trace("second: key"); }

void StandInSecondNetwork::Start() {
    context.Trace("second: start");
    context.AfterStartUp(context.profile.secondNetwork, Raising(started));
}

void StandInSecondNetwork::Load(Format format, const std::string& unit) {
    context.Trace("second: load {} {}", EnumName(format), unit);
    context.After(context.profile.secondNetwork.loadSeconds, [this, format, unit] {
        const bool isFilled = context.HasFill(context.profile.secondNetwork, unit);
        // Recorded before the event is raised, so a listener that asks IsReady at once is told
        // yes. The units form a set, so loading one twice still makes it ready for a single
        // showing.
        if (isFilled) readyUnits[format].insert(unit);
        RaiseInFrame(isFilled ? ReportsOf(format).loaded : ReportsOf(format).failedToLoad);
    });
}

bool StandInSecondNetwork::IsReady(Format format, const std::string& unit) const {
    // Looks the format up without adding it, as indexing the map would; a format that was never
    // loaded is just not ready.
    const auto units = readyUnits.find(format);
    return units != readyUnits.end() && units->second.contains(unit);
}

void StandInSecondNetwork::Show(Format format, const std::string& unit) {
    Reports& events = ReportsOf(format);
    // Erasing both tests and spends the readiness. After one load, the first Show erases 1 and
    // goes on, while a second erases 0 and raises failedToShow.
    if (readyUnits[format].erase(unit) == 0) {
        context.After(0, Raising(events.failedToShow));
        return;
    }
    // The payment is raised when the ad opens. The unit is copied, as the caller's string may be
    // gone by then.
    const auto pay = [&events, unit](double earned) {
        RaiseInFrame(events.paid, ImpressionInfo{earned, kServingNetwork, unit});
    };
    PlaceholderAd::Show(context, ThisNetwork(context), EnumName(format),
                        {.failedToShow = Raising(events.failedToShow),
                         .opened = pay,
                         .rewardEarned = Raising(events.rewardEarned),
                         .closed = Raising(events.hidden)});
}

// The amount that the banner earned is dropped here, so no paid event follows.
void StandInSecondNetwork::ShowBanner(const std::string&) { PlaceholderAd::ShowBanner(context, ThisNetwork(context)); }

void StandInSecondNetwork::HideBanner(const std::string&) { context.Trace("second: hide Banner"); }

void StandInSecondNetwork::MoveBanner(const std::string&, BannerPosition position) {
    context.Trace("second: move Banner to {}", EnumName(position));
}

void StandInSecondNetwork::DestroyBanner(const std::string& unit) { context.Trace("second: destroy Banner {}", unit); }
