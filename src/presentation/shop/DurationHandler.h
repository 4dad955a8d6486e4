#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/ShortText.h"

// The countdown of a timed offer. Its start is saved, and it follows the device's local clock.
class DurationHandler {
public:
    explicit DurationHandler(std::string id) : key(std::move(id)) {}

    // The saved start, as decimal ticks; empty before the offer has begun.
    std::string Duration() const;
    void SetDuration(std::string_view text) const;

    // Reads the saved start. One that is no valid date counts as not started.
    void OnStartUp();
    // The time left, as "1D 5H 59m", "23H 30m" or "59m 30s"; empty unless it runs. This is what notices the expiry.
    ShortText UpDateTime();
    void OnStartTime();
    // Nothing in the game calls this.
    void ResetDuration();

    std::string key;
    float durationHours = 0;
    bool isExpired = false;
    bool timeStarted = false;
    std::int64_t startTime = 0;
};
