#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "host/standins/HostEvent.h"
#include "host/standins/kits/AnalyticsFile.h"
#include "host/standins/kits/KitProfile.h"

class Device;
class Overlay;
class Worker;

// What the stand-in kits share: their profile, the phone, a clock and the ways back to the game. All of their state
// belongs to the main thread; only the call of a report may hop to another.
class KitContext {
public:
    using Task = std::function<void()>;

    KitContext(KitProfile kitProfile, const Device& phone, Overlay& phoneOverlay, AnalyticsFile file,
               HostEventSink eventSink);
    ~KitContext();

    // The clock counts real time, and goes on while the application is paused. Ties run in the order made.
    void Advance(double seconds);
    void After(double seconds, Task task);
    // After the kit's start-up time, or never.
    void AfterStartUp(const KitProfile::StartUp& kit, Task task);

    // Makes a report that may come on any thread: at once, until ReportFromOwnThread has been called.
    template <class Report, class... Args>
    void Deliver(const Report& report, Args... args) {
        if (report) Dispatch([report, args...] { report(args...); });
    }
    void ReportFromOwnThread();

    bool HasFill(const KitProfile::Network& network, const std::string& unit) const;
    void NoteAdShown(std::string_view network, std::string_view format) const;
    void NoteAnalytics(std::string_view kit, std::string_view name, HostEvent::Fields parameters) const;

    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (onCall) onCall(fmt::format(format, std::forward<Args>(args)...));
    }

    KitProfile profile;
    const Device& device;
    Overlay& overlay;
    // Hears of each call that the game makes to a kit, in words.
    std::function<void(std::string)> onCall;

private:
    void Dispatch(Task report);

    AnalyticsFile analyticsFile;
    HostEventSink sink;
    double now = 0;
    std::multimap<double, Task> tasks;
    std::unique_ptr<Worker> reportThread;
};
