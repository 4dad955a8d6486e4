#include "host/desktop/SmoothingSwitch.h"

#include <algorithm>

namespace {
// More than a factor of two apart, so that switching does not itself call for switching back.
constexpr double kTooSlowSeconds = 0.024, kAmplyFastSeconds = 0.009;
constexpr int kEvidenceNeeded = 45;
}  // namespace

void SmoothingSwitch::CountFrame(double drawingSeconds) {
    const bool speaksForChange = on ? drawingSeconds > kTooSlowSeconds : drawingSeconds < kAmplyFastSeconds;
    evidence = std::max(evidence + (speaksForChange ? 1 : -1), 0);
    if (evidence < kEvidenceNeeded) return;
    on = !on;
    evidence = 0;
}
