/*
 * Gives the game three strengths of haptic pulse that differ only in length. Each goes through
 * Pulse, which drops it without queuing if CanVibrate refuses.
 */
#include "presentation/haptics/HapticsManager.h"

#include "platform/core/Time.h"
#include "presentation/haptics/AndroidHapticManagerNew.h"

namespace {
constexpr int kShortMilliseconds = 15;
constexpr int kMediumMilliseconds = 35;
constexpr int kHeavyMilliseconds = 60;
}  // namespace

void HapticsManager::DoHaptics_Short() { Pulse(kShortMilliseconds); }

void HapticsManager::DoHaptics_Medium() { Pulse(kMediumMilliseconds); }

void HapticsManager::DoHaptics_Heavy() { Pulse(kHeavyMilliseconds); }

bool HapticsManager::CanVibrate() {
    if (!Time::HasReached(Time::RealNow(), lastHapticTime + hapticCooldown)) return false;
    // A refusal leaves the time alone. Of requests at 1.00, 1.03 and 1.06 s, the first and third
    // get through.
    lastHapticTime = Time::RealNow();
    return true;
}

void HapticsManager::Pulse(int milliseconds) {
    if (CanVibrate()) AndroidHapticManagerNew::Vibrate(milliseconds);
}
