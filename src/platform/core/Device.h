#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"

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
