/*
 * Answers the game's Java calls with C++ objects that keep their methods and static fields in maps
 * by name. FindClass hands out classes, and their members lead to further objects: the player
 * class to the activity, the activity to the vibrator. Vibrations and toasts become events for the
 * report sink, and toasts also go to the overlay. What is given to runOnUiThread waits in a queue
 * for RunUiThreadTasks. Many of the methods hold the bridge's address, so the bridge must outlive
 * the objects it gave out.
 */
#include "host/standins/StandInAndroid.h"

#include <map>
#include <memory_resource>
#include <optional>

#include <fmt/format.h>

#include "host/standins/Overlay.h"
#include "platform/core/Faults.h"

namespace {

// From this level on there is a VibrationEffect class, and the vibrator answers
// hasAmplitudeControl.
constexpr int kEffectsApiLevel = 26;
constexpr int kPredefinedEffectsApiLevel = 29;
// Asks for the phone's own default strength, so CreateOneShot lets it past the range of 1 to 255.
constexpr int kDefaultAmplitude = -1;

using Value = JavaObject::Value;
using Args = std::span<const Value>;
using Pattern = std::vector<std::int64_t>;

// A Java object or class given by its members.
struct Peer final : JavaPeer {
    using Methods = std::map<std::string_view, std::function<Value(Args)>>;
    using Statics = std::map<std::string_view, Value>;

    // A name that is not in the map goes to the base class. Leaving a method out of the map is how
    // a phone of a lower API level goes without it.
    Value Call(std::string_view method, Args args) override {
        const auto found = methods.find(method);
        return found != methods.end() ? found->second(args) : JavaPeer::Call(method, args);
    }
    Value GetStatic(std::string_view field) override {
        const auto found = statics.find(field);
        return found != statics.end() ? found->second : JavaPeer::GetStatic(field);
    }

    // The keys are views, so the names must outlive the object, as string literals do.
    Methods methods;
    Statics statics;
};

JavaObject MakeObject(Peer::Methods methods, Peer::Statics statics = {}) {
    const auto peer = std::make_shared<Peer>();
    peer->methods = std::move(methods);
    peer->statics = std::move(statics);
    return JavaObject(peer);
}

// The value must hold exactly T: an int where std::int64_t is asked for throws, and so does an
// index past the end. The result refers to the caller's argument and lives no longer than that.
template <class T>
const T& Argument(Args args, std::size_t index) {
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value) throw JavaError("java.lang.NoSuchMethodError: no method takes these arguments");
    return *value;
}

// What the vibrator is asked to do.
struct Vibration final : JavaPeer {
    // Only what the request gave is set, and AsEvent writes only that: a plain duration leaves the
    // other three empty.
    std::optional<std::int64_t> ms, amplitude, effect, repeat;
    Pattern pattern;
    std::vector<int> amplitudes;

    HostEvent AsEvent() const {
        HostEvent event{"vibrate"};
        if (!pattern.empty()) event.fields.emplace_back("pattern", fmt::to_string(fmt::join(pattern, ",")));
        if (!amplitudes.empty()) event.fields.emplace_back("amplitudes", fmt::to_string(fmt::join(amplitudes, ",")));
        for (const auto& [name, number] :
             {std::pair("ms", ms), {"amplitude", amplitude}, {"effect", effect}, {"repeat", repeat}}) {
            if (number) event.fields.emplace_back(name, *number);
        }
        return event;
    }
};

// Pulses are made in mid-run, so effect objects are recycled instead of touching the heap.
JavaObject MakeEffect(Vibration vibration) {
    // The pool has no lock, and an effect's memory returns to it when the last reference goes, so
    // effects must be made and released on one thread.
    static std::pmr::unsynchronized_pool_resource pool;
    return JavaObject(std::allocate_shared<Vibration>(std::pmr::polymorphic_allocator<>(&pool), std::move(vibration)));
}

// From (timings, repeat) or (timings, amplitudes, repeat).
Vibration Waveform(Args args) {
    Vibration vibration;
    vibration.pattern = Argument<Pattern>(args, 0);
    if (args.size() == 3) vibration.amplitudes = Argument<std::vector<int>>(args, 1);
    // Repeat is last in both forms, so it is found from the end. With no arguments the pattern has
    // thrown already, so the subtraction cannot wrap.
    vibration.repeat = Argument<int>(args, args.size() - 1);
    return vibration;
}

// From the arguments of "vibrate": milliseconds, a waveform or an effect object.
Vibration Requested(Args args) {
    // One argument is a duration or an effect object; any other count is read as a waveform, which
    // throws if the types do not fit.
    if (args.size() != 1) return Waveform(args);
    if (const auto* ms = std::get_if<std::int64_t>(&args[0])) {
        Vibration plain;
        plain.ms = *ms;
        return plain;
    }
    // A Java object of another kind comes out of the cast as null and is refused.
    const auto* effect = dynamic_cast<const Vibration*>(Argument<JavaObject>(args, 0).Peer());
    if (!effect) throw JavaError("java.lang.IllegalArgumentException: not a vibration effect");
    return *effect;
}

Value CreateOneShot(Args args) {
    Vibration pulse;
    pulse.ms = Argument<std::int64_t>(args, 0);
    pulse.amplitude = Argument<int>(args, 1);
    // Both were set just above, so the comparisons are on their values. A duration of 0 or an
    // amplitude of 0 or 256 throws, while amplitudes of -1, 1 and 255 pass.
    if (pulse.ms <= 0 || (pulse.amplitude != kDefaultAmplitude && (pulse.amplitude < 1 || pulse.amplitude > 255))) {
        throw JavaError("java.lang.IllegalArgumentException: no such vibration");
    }
    return MakeEffect(pulse);
}

Value CreatePredefined(Args args) {
    Vibration predefined;
    predefined.effect = Argument<int>(args, 0);
    return MakeEffect(predefined);
}

}  // namespace

JavaObject StandInAndroid::FindClass(std::string_view name) {
    if (name == Android::kPlayerClass) return MakeObject({}, {{"currentActivity", Activity()}});
    if (name == "android.os.Build$VERSION") return MakeObject({}, {{"SDK_INT", profile.apiLevel}});
    // Below level 26 the name falls through to the ClassNotFoundException at the end.
    if (name == "android.os.VibrationEffect" && profile.apiLevel >= kEffectsApiLevel) return VibrationEffectClass();
    if (name == "android.widget.Toast") return ToastClass();
    if (name == "android.webkit.WebSettings") {
        return MakeObject({{"getDefaultUserAgent", [](Args) { return std::string("Stand-in phone"); }}});
    }
    throw JavaError(fmt::format("java.lang.ClassNotFoundException: {}", name));
}

void StandInAndroid::RunUiThreadTasks() {
    // The queue is emptied before the first task runs, so a task that posts another leaves it for
    // the next call and does not change the vector being walked.
    for (const JavaObject::Runnable& task : std::exchange(uiThreadTasks, {})) Guarded(task);
}

JavaObject StandInAndroid::Activity() {
    const auto getSystemService = [this](Args args) {
        // Any other service gives an empty JavaObject and no exception.
        return Argument<std::string>(args, 0) == "vibrator" ? Vibrator() : JavaObject();
    };
    const auto runOnUiThread = [this](Args args) {
        uiThreadTasks.push_back(Argument<JavaObject::Runnable>(args, 0));
        return Value();
    };
    return MakeObject({{"getSystemService", getSystemService}, {"runOnUiThread", runOnUiThread}});
}

JavaObject StandInAndroid::Vibrator() {
    const auto vibrate = [this](Args args) {
        const Vibration vibration = Requested(args);
        // Without a vibrator the call still succeeds and only the event is left out. Bad arguments
        // throw either way, since Requested has run by then.
        if (profile.vibrator.present && report) report(vibration.AsEvent());
        return Value();
    };
    const auto cancel = [this](Args) {
        if (report) report({"vibrate", {{"cancel", true}}});
        return Value();
    };
    Peer::Methods methods{
        {"vibrate", vibrate}, {"cancel", cancel}, {"hasVibrator", [this](Args) { return profile.vibrator.present; }}};
    if (profile.apiLevel >= kEffectsApiLevel) {
        methods["hasAmplitudeControl"] = [this](Args) { return profile.vibrator.amplitudeControl; };
    }
    return MakeObject(std::move(methods));
}

JavaObject StandInAndroid::VibrationEffectClass() const {
    Peer::Methods methods{{"createOneShot", CreateOneShot},
                          {"createWaveform", [](Args args) { return MakeEffect(Waveform(args)); }}};
    Peer::Statics statics{{"DEFAULT_AMPLITUDE", kDefaultAmplitude}};
    // The method and its constants come together, so below level 29 a lookup of either goes to the
    // base class.
    if (profile.apiLevel >= kPredefinedEffectsApiLevel) {
        methods["createPredefined"] = CreatePredefined;
        statics.insert(
            {{"EFFECT_CLICK", 0}, {"EFFECT_DOUBLE_CLICK", 1}, {"EFFECT_TICK", 2}, {"EFFECT_HEAVY_CLICK", 5}});
    }
    return MakeObject(std::move(methods), std::move(statics));
}

JavaObject StandInAndroid::ToastClass() {
    const auto makeText = [this](Args args) {
        // The text is copied into the function, since args is only a view of the caller's values
        // and show is called later.
        const auto show = [this, text = Argument<std::string>(args, 1)](Args) {
            overlay.ShowToast(text);
            if (report) report({"toast", {{"text", text}}});
            return Value();
        };
        return MakeObject({{"show", show}});
    };
    return MakeObject({{"makeText", makeText}});
}
