/*
 * Sends vibrations to Android's vibrator service in the form that the device's API level supports.
 * Initialize reads the capabilities into shared static state, and the Vibrate methods and
 * VibratePredefined call it first and give up if it has not succeeded or there is no vibrator.
 * From API level 26 on, requests become VibrationEffect objects played through PlayEffect; below
 * that, the older calls take plain durations.
 */
#include "presentation/haptics/AndroidHapticManagerNew.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"

namespace {
// VibrationEffect and amplitude control exist from this level on.
constexpr int kEffectsApiLevel = 26;
// The predefined effects and their constants exist from this level on.
constexpr int kPredefinedEffectsApiLevel = 29;
}  // namespace

void AndroidHapticManagerNew::Initialize() {
    // Leaving here without Android keeps isInitialized false, so later requests stop at their own
    // checks.
    if (isInitialized || !Android::IsAvailable()) return;

    ApiLevel = Android::FindClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT");
    vibrator = Android::CurrentActivity().Call<JavaObject>("getSystemService", std::string("vibrator"));
    hasVibrator = *vibrator && vibrator->Call<bool>("hasVibrator");

    if (ApiLevel >= kEffectsApiLevel) {
        vibrationEffectClass = Android::FindClass("android.os.VibrationEffect");
        defaultAmplitude = std::clamp(vibrationEffectClass->GetStatic<int>("DEFAULT_AMPLITUDE"), 1, kFullAmplitude);
        if (hasVibrator) hasAmplitudeControl = vibrator->Call<bool>("hasAmplitudeControl");
    }
    if (ApiLevel >= kPredefinedEffectsApiLevel) {
        // Relies on vibrationEffectClass from the block above, which has run because 29 is also at
        // least 26.
        PredefinedEffect::EFFECT_CLICK = vibrationEffectClass->GetStatic<int>("EFFECT_CLICK");
        PredefinedEffect::EFFECT_DOUBLE_CLICK = vibrationEffectClass->GetStatic<int>("EFFECT_DOUBLE_CLICK");
        PredefinedEffect::EFFECT_HEAVY_CLICK = vibrationEffectClass->GetStatic<int>("EFFECT_HEAVY_CLICK");
        PredefinedEffect::EFFECT_TICK = vibrationEffectClass->GetStatic<int>("EFFECT_TICK");
    }

    Report(logLevel::Info, "Vibration component initialized");
    // Set last, so that an exception on the way leaves it false and the next request starts over.
    isInitialized = true;
}

// Calls the named static factory of VibrationEffect and plays what it returns. Callers must first
// make sure of a vibrator and an API level of at least 26, or there is no class to call.
template <class... Args>
void AndroidHapticManagerNew::PlayEffect(std::string_view factory, Args... args) {
    vibrator->Call("vibrate", vibrationEffectClass->Call<JavaObject>(factory, std::move(args)...));
}

void AndroidHapticManagerNew::Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    // Encloses Initialize too, so errors from the bridge end in the log and do not reach the game.
    try {
        Initialize();
        if (!isInitialized || !hasVibrator) return;
        if (cancel) Cancel();
        if (ApiLevel >= kEffectsApiLevel) {
            PlayEffect("createOneShot", milliseconds, SupportedAmplitude(amplitude));
        } else {
            vibrator->Call("vibrate", milliseconds);
        }
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

// With amplitude control, -1 gives 255, 0 the default, 40 stays 40 and 300 becomes 255. Without it
// every request gives 255.
int AndroidHapticManagerNew::SupportedAmplitude(int requested) {
    if (requested < 0 || !hasAmplitudeControl) return kFullAmplitude;
    return requested == 0 ? *defaultAmplitude : std::min(requested, kFullAmplitude);
}

void AndroidHapticManagerNew::Vibrate(const Pattern& pattern, std::vector<int>* amplitudes, int repeat, bool cancel) {
    // Built before the checks because every report below starts with it. It shows the amplitudes
    // as they were passed, before clamping.
    const std::string call =
        fmt::format("Vibrate (({0}), ({1}), {2}, {3})", fmt::join(pattern, ", "),
                    amplitudes ? fmt::to_string(fmt::join(*amplitudes, ", ")) : "null", repeat, Log::BoolText(cancel));

    Initialize();
    if (!isInitialized) return Report(logLevel::Warning, call + ": Not initialized");
    if (!hasVibrator) return Report(logLevel::Warning, call + ": Device doesn't have Vibrator");

    // A waveform pairs each timing with one amplitude, so lists of different lengths cannot be
    // used together. The timings are still played.
    if (amplitudes && amplitudes->size() != pattern.size()) {
        Report(logLevel::Warning,
               call + ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
        amplitudes = nullptr;
    }
    if (amplitudes) {
        for (int& amplitude : *amplitudes) amplitude = std::clamp(amplitude, 1, kFullAmplitude);
    }
    if (cancel) Cancel();
    // The older call has no place for amplitudes, so only the timings are played here. On Android,
    // a repeat of -1 plays the pattern once, and other values are the index to repeat from.
    if (ApiLevel < kEffectsApiLevel) return vibrator->Call("vibrate", pattern, repeat);

    // Falls back to the timings alone, so the device still vibrates in the right rhythm.
    if (amplitudes && !hasAmplitudeControl) {
        Report(logLevel::Warning, call + ": Device doesn't have Amplitude Control, but Amplitudes was set");
        amplitudes = nullptr;
    }
    if (amplitudes) {
        PlayEffect("createWaveform", pattern, *amplitudes, repeat);
        Report(logLevel::Info, call + ": Effect with amplitudes called");
    } else {
        PlayEffect("createWaveform", pattern, repeat);
        Report(logLevel::Info, call + ": Effect called");
    }
}

void AndroidHapticManagerNew::VibratePredefined(int effectId, bool cancel) {
    Initialize();
    // Below API level 29 the request is dropped without a report or a substitute.
    if (!isInitialized || !hasVibrator || ApiLevel < kPredefinedEffectsApiLevel) return;
    if (cancel) Cancel();
    PlayEffect("createPredefined", effectId);
}

void AndroidHapticManagerNew::Cancel() {
    // Does not initialize by itself: before Initialize has found a vibrator, the flag is false and
    // nothing happens.
    if (hasVibrator) vibrator->Call("cancel");
}

// A missing or blank text gives an empty pattern. "10,-5,x" gives 10, 0, 0, so a bad piece keeps
// its place and the later timings do not shift.
AndroidHapticManagerNew::Pattern AndroidHapticManagerNew::ParsePattern(std::optional<std::string_view> pattern) {
    Pattern timings;
    const std::string_view text = pattern ? Strings::Trimmed(*pattern) : std::string_view();
    // The comparison includes the end of the text, so a trailing comma adds one more empty piece:
    // "10,20," gives 10, 20, 0.
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        timings.push_back(
            std::max<std::int64_t>(NumberText::ParseInt64(text.substr(start, end - start)).value_or(0), 0));
        start = end + 1;
    }
    return timings;
}

// Each level of LogLevel lets through its own lines and those of the levels before it.
void AndroidHapticManagerNew::Report(logLevel level, std::string_view line) {
    if (level <= *LogLevel) Log::Write(level == logLevel::Warning ? ::LogLevel::Warning : ::LogLevel::Info, line);
}
