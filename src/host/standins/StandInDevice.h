/*
 * Implements the engine's device interface without touching the platform. Wishes such as a frame
 * rate, text entry or quitting are only stored in public members, for the owner to poll, while
 * addresses, log lines and the clock go through the hooks at once.
 */
#pragma once

#include <atomic>
#include <functional>

#include "host/standins/DeviceProfile.h"
#include "platform/core/Device.h"

// Answers for the phone from its profile, and notes what the game asks of it for the window or the playtest to act on.
class StandInDevice final : public Device {
public:
    // The methods call these without a test, and an empty std::function throws when called, so all
    // three must be set. Handset::CompleteHooks fills the gaps.
    struct Hooks {
        std::function<std::int64_t()> localClockTicks;
        std::function<void(std::string_view url)> openUrl;
        std::function<void(LogLevel, std::string_view line)> writeLog;
    };

    StandInDevice(const DeviceProfile& deviceProfile, Hooks deviceHooks)
        : profile(deviceProfile), hooks(std::move(deviceHooks)), online(deviceProfile.online) {}

    int MemoryMB() const override { return profile.memoryMB; }
    bool IsOnline() const override { return online; }
    char DecimalSeparator() const override { return profile.decimalSeparator; }
    std::int64_t LocalClockTicks() const override { return hooks.localClockTicks(); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    void KeepScreenOn() override { screenStaysOn = true; }
    void SetTextEntry(bool wanted) override { wantsTextEntry = wanted; }
    void OpenUrl(std::string_view url) override { hooks.openUrl(url); }
    void RequestQuit() override { quitRequested = true; }
    void WriteLog(LogLevel level, std::string_view line) override { hooks.writeLog(level, line); }

    const DeviceProfile profile;
    const Hooks hooks;
    // Starts from the profile but can change during the run, so IsOnline reads this and not the
    // profile. Being atomic, it can be set from another thread.
    std::atomic<bool> online;
    // 0 leaves it to the display.
    int targetFrameRate = 0;
    bool screenStaysOn = false;
    bool wantsTextEntry = false;
    bool quitRequested = false;
};
