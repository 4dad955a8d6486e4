#include "host/desktop/audio/Limiter.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"

namespace {
constexpr float StepFor(float seconds) { return 1 / (seconds * AudioClip::kSampleRate); }

constexpr float kAttackStep = StepFor(0.002f);
constexpr float kReleaseStep = StepFor(0.5f);
constexpr float kFaderStep = StepFor(0.02f);
}  // namespace

void Limiter::Process(std::span<float> samples, bool muted) {
    // Aiming for the block's peak mostly has the gain down before that peak arrives, so the wave keeps its shape.
    float peak = kCeiling;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    const float safeGain = kCeiling / peak;

    for (float& sample : samples) {
        gain = MoveTowards(gain, safeGain, safeGain < gain ? kAttackStep : kReleaseStep);
        if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
        fader = MoveTowards(fader, muted ? 0 : 1, kFaderStep);
        sample *= gain * fader;
    }
}
