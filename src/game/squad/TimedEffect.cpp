/*
 * Keeps a countdown that Show restarts and Expires advances, so Expires must run once a frame.
 */
#include "game/squad/TimedEffect.h"

#include "platform/core/Time.h"

void TimedEffect::Show() {
    time = 0;
    isEnabled = true;
    SetActive(true);
}

bool TimedEffect::Expires(float lifetime) {
    if (!isEnabled) return false;
    time += Time::Delta();
    isEnabled = time < lifetime;
    return !isEnabled;
}
