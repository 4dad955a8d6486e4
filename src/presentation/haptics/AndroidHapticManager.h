#pragma once

#include <cstdint>
#include <vector>

// The older bridge to the vibrator, which knows nothing of API levels or amplitudes. Nothing uses it yet.
class AndroidHapticManager {
public:
    static void Vibrate(std::int64_t milliseconds);
    static void Vibrate(const std::vector<std::int64_t>& pattern, int repeat = -1);
    static void Cancel();
    static bool HasVibrator();
};
