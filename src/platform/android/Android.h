#pragma once

#include <string_view>

#include "platform/android/JavaObject.h"

// The host's end of the bridge.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    virtual JavaObject FindClass(std::string_view name) = 0;
};

namespace Android {

// The engine player's class, whose static "currentActivity" is the host activity.
inline constexpr std::string_view kPlayerClass = "salvo.host.Player";

bool IsAvailable();
// Both throw a JavaError where the application does not run on Android.
JavaObject FindClass(std::string_view name);
JavaObject CurrentActivity();

}  // namespace Android
