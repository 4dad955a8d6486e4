/*
 * Holds the launch's atmosphere and computes its fog.
 */
#include "platform/render/Atmosphere.h"

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<Atmosphere> current;
}  // namespace

Atmosphere& Atmosphere::Current() { return *current; }

float Atmosphere::FogAt(float depth) const {
    if (depth >= fogEndDistance) return 1;
    const float share = InverseLerp(fogStartDistance, fogEndDistance, depth);
    // Eases both ends: a share of 0.25 gives about 0.16.
    return share * share * (3 - 2 * share);
}
