/*
 * Keeps the kits' clock and the tasks that wait on it, and carries out what the kits have to say.
 * Kits queue work with After, Advance runs what has come due on its caller's thread, and Deliver
 * sends a report through Dispatch, either straight on or by way of a Worker. Notes of ads and
 * analytics go to the sink, and analytics to a file as well.
 */
#include "host/standins/kits/KitContext.h"

#include <algorithm>

#include "host/standins/Worker.h"
#include "platform/core/Device.h"
#include "platform/core/Time.h"

KitContext::KitContext(KitProfile kitProfile, const Device& phone, Overlay& phoneOverlay, AnalyticsFile file,
                       HostEventSink eventSink)
    : profile(std::move(kitProfile)),
      device(phone),
      overlay(phoneOverlay),
      analyticsFile(std::move(file)),
      sink(std::move(eventSink)) {}

// Defined here because the header only declares Worker, and the unique_ptr needs the whole type to
// delete it.
KitContext::~KitContext() = default;

void KitContext::Advance(double seconds) {
    // Each task is taken out of the map before it runs, so it is free to queue others.
    now += seconds;
    while (!tasks.empty() && Time::HasReached(now, tasks.begin()->first)) tasks.extract(tasks.begin()).mapped()();
}

// The delay counts from the clock after the whole step. If one Advance goes from 0 to 5, a task
// due at 1 that asks for another second gets 6, not 2.
void KitContext::After(double seconds, Task task) { tasks.emplace(now + seconds, std::move(task)); }

void KitContext::AfterStartUp(const KitProfile::StartUp& kit, Task task) {
    if (kit.starts) After(kit.startSeconds, std::move(task));
}

void KitContext::ReportFromOwnThread() { reportThread = std::make_unique<Worker>(); }

void KitContext::Dispatch(Task report) {
    if (reportThread) {
        reportThread->Post(std::move(report));
    } else {
        report();
    }
}

bool KitContext::HasFill(const KitProfile::Network& network, const std::string& unit) const {
    return device.IsOnline() && network.fill && !unit.empty() &&
           std::ranges::count(network.unitsWithoutFill, unit) == 0;
}

void KitContext::NoteAdShown(std::string_view network, std::string_view format) const {
    if (sink) sink({"ad", {{"network", std::string(network)}, {"format", std::string(format)}}});
}

void KitContext::NoteAnalytics(std::string_view kit, std::string_view name, HostEvent::Fields parameters) const {
    HostEvent event{"analytics", {{"kit", std::string(kit)}, {"name", std::string(name)}}, std::move(parameters), now};
    // The file comes first, as the event is moved into the sink afterwards.
    analyticsFile.Append(event.ToJson());
    if (sink) sink(std::move(event));
}
