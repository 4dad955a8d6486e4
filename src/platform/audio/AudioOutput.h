#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

// The host's mixer. This base is the silent one.
class AudioOutput {
public:
    // One for each audio source, which plays one clip at a time.
    using Voice = std::uint32_t;

    virtual ~AudioOutput() = default;

    // The clip will be played soon: a chance to synthesise it off the frame's path.
    virtual void Prepare(const AudioClip&) {}
    // From the start, in place of whatever the voice was playing.
    virtual void Play(Voice, const AudioClip&, float /*volume*/, bool /*loops*/) {}
    virtual void Stop(Voice) {}
    virtual void SetMuted(bool) {}
};
