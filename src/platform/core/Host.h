#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/core/Input.h"
#include "platform/core/Math.h"

class AudioOutput;
class Device;
class JavaBridge;
class PrefStore;
struct Kits;

// Everything that a host hands to a launch. It all outlives the Engine.
struct Host {
    Device& device;
    AudioOutput& audio;
    PrefStore& prefs;
    // Null where the application does not run on Android.
    JavaBridge* android = nullptr;
    Kits* kits = nullptr;
    std::filesystem::path fontFile;
    // In pixels, at the launch.
    Vec2 screenSize = kDefaultScreenSize;
    std::uint64_t seed = 0;
};
