/*
 * Passes vibration requests to Android's vibrator service through Java calls. Each request fetches
 * the service again, so no state is kept between calls.
 */
#include "presentation/haptics/AndroidHapticManager.h"

#include "platform/android/Android.h"

namespace {

// Away from Android the object is empty and tests as false, which makes the callers do nothing or
// answer false.
JavaObject Vibrator() {
    if (!Android::IsAvailable()) return {};
    return Android::CurrentActivity().Call<JavaObject>("getSystemService", std::string("vibrator"));
}

}  // namespace

void AndroidHapticManager::Vibrate(std::int64_t milliseconds) {
    if (const JavaObject vibrator = Vibrator()) vibrator.Call("vibrate", milliseconds);
}

void AndroidHapticManager::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    if (const JavaObject vibrator = Vibrator()) vibrator.Call("vibrate", pattern, repeat);
}

void AndroidHapticManager::Cancel() {
    if (const JavaObject vibrator = Vibrator()) vibrator.Call("cancel");
}

bool AndroidHapticManager::HasVibrator() {
    const JavaObject vibrator = Vibrator();
    return vibrator && vibrator.Call<bool>("hasVibrator");
}
