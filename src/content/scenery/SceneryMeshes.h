#pragma once

#include <array>

#include "content/scenery/Environment.h"

// The assets of one environment.
struct SceneryMeshes {
    // Short of 1, so that the road and the land still show faintly all the way to the horizon.
    static constexpr float kFogStrength = 0.78f;

    explicit SceneryMeshes(const Environment& environment);

    Mesh ground;
    Mesh road;
    std::array<Mesh, kStretchCount> roadsides;
    // The horizon and the heavens, with light and haze painted in.
    Mesh backdrop;
    Mesh monument;
    Mesh grounds;
};
