#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/android/Android.h"
#include "platform/core/PerLaunch.h"

// The bridge to the phone's vibrator. It reads the device's capabilities once, and turns each request into the call
// that the device's Android version has.
class AndroidHapticManagerNew {
public:
    enum class logLevel { Disabled, Info, Warning };

    // Read from the platform from API level 29 on.
    struct PredefinedEffect {
        static inline PerLaunch<int> EFFECT_CLICK, EFFECT_DOUBLE_CLICK, EFFECT_HEAVY_CLICK, EFFECT_TICK;
    };

    using Pattern = std::vector<std::int64_t>;

    static inline PerLaunch<logLevel> LogLevel{logLevel::Disabled};

    // Runs before the first scene loads, and before every vibration until it has succeeded. Throws what the bridge
    // does.
    static void Initialize();

    // A negative amplitude is full strength and 0 the platform's default. A failure is logged and goes no further.
    static void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);
    // Amplitudes that are used are clamped to 1..255 in place.
    static void Vibrate(const Pattern& pattern, std::vector<int>* amplitudes = nullptr, int repeat = -1,
                        bool cancel = false);
    static void VibratePredefined(int effectId, bool cancel = false);
    static void Cancel();

    // Numbers between commas; a piece that is negative or no whole number gives 0.
    static Pattern ParsePattern(std::optional<std::string_view> pattern);

    static int GetApiLevel() { return ApiLevel; }
    static int GetDefaultAmplitude() { return defaultAmplitude; }
    static bool HasVibrator() { return hasVibrator; }
    static bool HasAmplitudeControl() { return hasAmplitudeControl; }

private:
    static constexpr int kFullAmplitude = 255;

    static int SupportedAmplitude(int requested);
    template <class... Args>
    static void PlayEffect(std::string_view factory, Args... args);
    static void Report(logLevel level, std::string_view line);

    static inline PerLaunch<JavaObject> vibrator;
    static inline PerLaunch<JavaObject> vibrationEffectClass;
    static inline PerLaunch<int> defaultAmplitude{kFullAmplitude};
    static inline PerLaunch<bool> hasVibrator;
    static inline PerLaunch<bool> hasAmplitudeControl;
    static inline PerLaunch<int> ApiLevel{1};
    static inline PerLaunch<bool> isInitialized;
};
