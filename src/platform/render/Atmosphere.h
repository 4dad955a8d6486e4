#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

// The light, sky and fog of the scene.
struct Atmosphere {
    // Every launch begins with the defaults.
    static Atmosphere& Current();

    // 0 before the fog, 1 at its end and beyond.
    float FogAt(float depth) const;

    // The sky runs from the fog's colour at the horizon to this one.
    Color skyColor = Color::Hex(0x4AA8F0);
    Color fogColor = Color::Hex(0xCFEBFF);
    // Depths in front of the camera.
    float fogStartDistance = 33;
    float fogEndDistance = 47;

    Vec3 directionToSun{-0.4f, 0.8f, -0.45f};
    Color sunLight{0.55f, 0.5f, 0.42f, 1};
    Color skyLight{0.6f, 0.64f, 0.72f, 1};
};
