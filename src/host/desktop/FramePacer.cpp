#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
// As a share of the period.
constexpr double kJitter = 0.25;
}  // namespace

double FramePacer::BeginFrame(double now, double period) {
    // After a late frame the beat starts afresh: hurrying to catch up would be a second stumble.
    due = (now - due > kJitter * period ? now : due) + period;

    owed += now - std::exchange(lastStart, now);
    const double step = std::abs(owed - period) <= kJitter * period ? period : std::max(owed, 0.0);
    owed -= step;
    return step;
}
