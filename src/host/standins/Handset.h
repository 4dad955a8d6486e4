#pragma once

#include <filesystem>
#include <memory>

#include "host/standins/HostEvent.h"
#include "host/standins/Overlay.h"
#include "host/standins/StandInDevice.h"
#include "platform/core/AppDefinition.h"
#include "platform/core/Input.h"

class AudioOutput;
class Engine;
class KitContext;
class PrefStore;
class StandInAndroid;
struct StandInKits;

struct HandsetOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path saveFolder;
    Vec2 screenSize = kDefaultScreenSize;
    std::uint64_t seed = 0;
    // In a playtest nothing reports from another thread, and the save is not synced to the disk.
    bool simulated = false;
    // Any may be empty: the clock is then the machine's, addresses are only reported, and the log goes to standard
    // error.
    StandInDevice::Hooks hooks;
    HostEventSink onEvent;
};

// A stand-in phone with the application running on it: all of a host that needs no window. The desktop and the playtest
// each drive one. Destroying it quits the application normally.
class Handset {
public:
    // Throws a DataError for bad files under host/, before the save is touched, and a runtime_error when the save
    // folder cannot be used.
    Handset(const AppDefinition& app, HandsetOptions handsetOptions, AudioOutput& audio);
    ~Handset();

    void Post(const InputEvent& event);
    void Frame(double realSeconds);
    // Minimised or unfocused: the application is paused.
    void SetInBackground(bool value);
    bool ApplicationPaused() const;

    StandInDevice& GetDevice() { return *device; }
    Overlay& GetOverlay() { return overlay; }
    KitContext& GetKitContext();
    // Real seconds since the launch.
    double Clock() const { return clock; }

private:
    StandInDevice::Hooks CompleteHooks() const;
    // Empty when nobody listens, so that no event needs to be put together.
    HostEventSink Sink() const;
    void Report(HostEvent event) const;
    void UpdatePause();

    HandsetOptions options;
    double clock = 0;
    bool inBackground = false;
    bool gameHasPointer = true;
    Overlay overlay;
    std::unique_ptr<StandInDevice> device;
    std::unique_ptr<StandInAndroid> android;
    std::unique_ptr<PrefStore> prefs;
    std::unique_ptr<StandInKits> standIns;
    std::unique_ptr<Engine> engine;
};
