#pragma once

#include "platform/core/DispatchedBehaviour.h"

// A pooled effect that stays out for a stretch of game time.
class TimedEffect : public DispatchedBehaviour {
protected:
    void Show();
    // Counts this frame. True once, when the effect has been out for `lifetime` seconds.
    bool Expires(float lifetime);

private:
    float time = 0;
    bool isEnabled = false;
};
