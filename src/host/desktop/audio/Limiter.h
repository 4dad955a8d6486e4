#pragma once

#include <span>

// The last stage of the mix. It turns the volume down just enough that no sample passes the ceiling, and back up slowly
// enough not to be heard. Muting is a quick fade, which does not click.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    // Mono samples at AudioClip::kSampleRate.
    void Process(std::span<float> samples, bool muted);

private:
    float gain = 1;
    float fader = 1;
};
