#pragma once

#include <vector>

#include "host/standins/DeviceProfile.h"
#include "host/standins/HostEvent.h"
#include "platform/android/Android.h"

class Overlay;

// The Android classes and members that the game uses, as a phone of the profile's API level has them: what came with a
// later level is a JavaError.
class StandInAndroid final : public JavaBridge {
public:
    StandInAndroid(const DeviceProfile& deviceProfile, Overlay& phoneOverlay, HostEventSink eventSink)
        : profile(deviceProfile), overlay(phoneOverlay), report(std::move(eventSink)) {}

    JavaObject FindClass(std::string_view name) override;

    // The phone's UI thread is a queue that the handset runs between frames, also while the application is paused.
    void RunUiThreadTasks();

private:
    JavaObject Activity();
    JavaObject Vibrator();
    JavaObject VibrationEffectClass() const;
    JavaObject ToastClass();

    DeviceProfile profile;
    Overlay& overlay;
    HostEventSink report;
    std::vector<JavaObject::Runnable> uiThreadTasks;
};
