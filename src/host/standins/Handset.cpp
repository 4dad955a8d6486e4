/*
 * Builds the simulated phone and runs the application on it. The constructor reads the profiles
 * first, then makes the device, the Android bridge, the preferences and the kits, and last the
 * engine, which is handed all of them. Each Frame advances the overlay and the kits, runs the
 * queued UI thread tasks and then steps the engine. Events pass through Report, which stamps them
 * with the clock before the listener gets them.
 */
#include "host/standins/Handset.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "host/standins/ProgramFolder.h"
#include "host/standins/StandInAndroid.h"
#include "host/standins/kits/StandInKits.h"
#include "platform/Engine.h"
#include "platform/core/Host.h"
#include "platform/storage/Json.h"
#include "platform/storage/PrefStore.h"

namespace {

// A simulated run makes a save every few milliseconds, and has no power cut to fear.
class UnsyncedDisk final : public Disk {
    void Sync(const std::filesystem::path&) override {}
};

// Local wall-clock time in ticks of 100 nanoseconds since the first day of year 1. The system
// clock counts from 1970 in UTC, so the 719,162 days before that are added, and then the zone's
// offset: at UTC+2 that is 7200 seconds, or 72,000,000,000 ticks.
std::int64_t MachineClockTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::days kYearOneToEpoch{719'162};
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch());
    return (sinceEpoch + kYearOneToEpoch + std::chrono::seconds(local.tm_gmtoff)).count();
}

// The length is passed as the precision because a string_view need not end in a null.
void PrintLine(std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); }

}  // namespace

Handset::Handset(const AppDefinition& app, HandsetOptions handsetOptions, AudioOutput& audio)
    : options(std::move(handsetOptions)) {
    DataProblems problems;
    const auto profile = Json::ReadFile<DeviceProfile>(options.dataFolder / "host" / "device.json", problems);
    const KitProfile kitProfile = LoadKitProfile(options.dataFolder / "host", problems);
    // Both reads add to the same list before anything is thrown, so a mistake in one file does not
    // hide those in the other.
    problems.ThrowIfAny();
    if (!std::filesystem::exists(FontFile())) throw std::runtime_error("no font at " + FontFile().string());

    device = std::make_unique<StandInDevice>(profile, CompleteHooks());
    android = std::make_unique<StandInAndroid>(profile, overlay, Sink());
    prefs = std::make_unique<PrefStore>(
        options.saveFolder, PrintLine, options.simulated ? std::make_unique<UnsyncedDisk>() : std::make_unique<Disk>());
    standIns = std::make_unique<StandInKits>(kitProfile, *device, overlay,
                                             AnalyticsFile(options.saveFolder / "analytics.jsonl"), Sink());
    if (!options.simulated) standIns->context.ReportFromOwnThread();
    engine = std::make_unique<Engine>(app, Host{.device = *device,
                                                .audio = audio,
                                                .prefs = *prefs,
                                                .android = android.get(),
                                                .kits = &standIns->kits,
                                                .fontFile = FontFile(),
                                                .screenSize = options.screenSize,
                                                .seed = options.seed});
}

// Defined here, where the types that the header only declares are complete, as unique_ptr needs to
// delete them. Members go in reverse order, so the engine is destroyed before what it was handed.
Handset::~Handset() = default;

StandInDevice::Hooks Handset::CompleteHooks() const {
    StandInDevice::Hooks hooks = options.hooks;
    if (!hooks.localClockTicks) hooks.localClockTicks = MachineClockTicks;
    if (!hooks.writeLog) hooks.writeLog = [](LogLevel, std::string_view line) { PrintLine(line); };
    // Replaces the caller's hook with one that reports the address first and then calls the
    // original, if there is one. It holds this handset's address, so the device must not outlive
    // the handset.
    hooks.openUrl = [this](std::string_view url) {
        Report({"url", {{"url", std::string(url)}}});
        if (options.hooks.openUrl) options.hooks.openUrl(url);
    };
    return hooks;
}

HostEventSink Handset::Sink() const {
    if (!options.onEvent) return {};
    return [this](HostEvent event) { Report(std::move(event)); };
}

void Handset::Report(HostEvent event) const {
    event.t = clock;
    if (options.onEvent) options.onEvent(std::move(event));
}

void Handset::Post(const InputEvent& event) {
    if (inBackground) return;
    if (!overlay.TopCard()) {
        Input::Post(event);
    } else if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        overlay.Handle(*pointer);
    }
}

void Handset::Frame(double realSeconds) {
    clock += realSeconds;
    overlay.Advance(realSeconds);
    standIns->context.Advance(realSeconds);
    android->RunUiThreadTasks();
    // The steps above can put up or close a card, so the engine must learn of a pause before its
    // own step. The second call catches what that step changed.
    UpdatePause();
    engine->Frame(realSeconds);
    UpdatePause();
}

void Handset::SetInBackground(bool value) {
    inBackground = value;
    UpdatePause();
}

KitContext& Handset::GetKitContext() { return standIns->context; }

bool Handset::ApplicationPaused() const { return engine->Paused(); }

void Handset::UpdatePause() {
    // The game will not see the release of a pointer that is held while it loses the screen.
    const bool hasPointer = !inBackground && !overlay.TopCard();
    // The exchange stores the new state and yields the old one, so Cancel is posted once, on the
    // change from having the pointer to losing it. It goes straight to Input, since Post would
    // drop it or give it to the card.
    if (std::exchange(gameHasPointer, hasPointer) && !hasPointer) {
        Input::Post(PointerEvent{PointerEvent::Phase::Cancel});
    }
    engine->SetPaused(inBackground || overlay.PausesApplication());
}
