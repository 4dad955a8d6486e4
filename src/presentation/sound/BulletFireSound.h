#pragma once

#include "platform/core/DispatchedBehaviour.h"

class AudioSource;

// A source for one shot at a time, which goes back to the sound manager's pool when the shot has rung out.
class BulletFireSound final : public DispatchedBehaviour {
public:
    void PlaySound();

    void FrameUpdate() override;

    Ref<AudioSource> sound;
    float soundTime = 0;

private:
    float t = 0;
    bool active = false;
};
