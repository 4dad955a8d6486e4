#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Math.h"

class AudioOutput;
class JavaBridge;
class PrefStore;
struct Kits;

// The machine that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    // 0 when unknown.
    virtual int MemoryMB() const = 0;
    virtual bool IsOnline() const = 0;
    virtual char DecimalSeparator() const = 0;
    // The local clock, in units of 100 ns since the first day of year 1.
    virtual std::int64_t LocalClockTicks() const = 0;

    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenOn() = 0;
    // Asks for the keyboard while an input field has the focus.
    virtual void SetTextEntry(bool wanted) = 0;
    // Game code goes through Application::OpenUrl, which checks the address.
    virtual void OpenUrl(std::string_view url) = 0;
    virtual void RequestQuit() = 0;
    // Called from any thread.
    virtual void WriteLog(LogLevel level, std::string_view line) = 0;
};

// Everything that a host hands to a launch. It all outlives the Engine.
struct Host {
    Device& device;
    AudioOutput& audio;
    PrefStore& prefs;
    // Null where the application does not run on Android.
    JavaBridge* android = nullptr;
    Kits* kits = nullptr;
    std::filesystem::path fontFile;
    // In pixels, at the launch.
    Vec2 screenSize{540, 960};
    std::uint64_t seed = 0;
};
