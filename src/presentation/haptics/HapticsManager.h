#pragma once

#include "platform/core/Component.h"

// Pulses of three lengths at full strength, of which at most one in every 0.05 s of real time gets through.
class HapticsManager final : public Component {
public:
    static constexpr float hapticCooldown = 0.05f;

    void DoHaptics_Short();
    void DoHaptics_Medium();
    void DoHaptics_Heavy();

    // Starts the cool-down when it answers true.
    bool CanVibrate();

private:
    void Pulse(int milliseconds);

    double lastHapticTime = 0;
};
