#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// Something that left the game: a sound, a vibration, a toast, an address, an advertisement or an analytics event.
struct HostEvent {
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Fields = std::vector<std::pair<std::string, Value>>;

    // A field, or else a parameter, as text; empty if there is none. Number gives 0 for anything but a number.
    std::string Text(std::string_view name) const;
    double Number(std::string_view name) const;

    // One JSON object without a line break. `params` is nested, and left out unless the kind is "analytics".
    std::string ToJson() const;

    std::string kind;
    Fields fields;
    Fields params;
    // Real seconds since the launch.
    double t = 0;
};

// Called on the main thread.
using HostEventSink = std::function<void(HostEvent)>;
