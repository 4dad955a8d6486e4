#pragma once

#include <functional>
#include <string>
#include <vector>

// A sound that is synthesised when a mixer first needs it, so a launch without one pays nothing for it.
struct AudioClip {
    static constexpr int kSampleRate = 44100;

    std::string name;
    float seconds = 0;
    // Mono samples from -1 to 1. It shares nothing, so any thread may call it.
    std::function<std::vector<float>()> synthesize;
};
