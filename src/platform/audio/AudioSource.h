#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

// Plays one clip at a time, on real time. It falls silent when it is disabled.
class AudioSource final : public Component {
public:
    // Lets the mixer get a clip ready before its first use.
    static void Preload(const AudioClip& clip);

    // From the start. Without a clip it only stops.
    void Play();
    void Stop();
    // By the clip's length, not by asking the mixer, so it is the same with or without one.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loops = false;

private:
    Uncopied<double> endTime;
};
