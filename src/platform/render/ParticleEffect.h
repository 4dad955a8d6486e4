#pragma once

#include "platform/core/Math.h"

struct Mesh;

// How one burst of particles looks and moves, in the space of its node. An asset.
struct ParticleEffect {
    enum class Shape { Puff, Spark, Star, Ring, Solid };

    // Each particle draws its own value.
    struct Range {
        float min, max;
    };

    Shape shape = Shape::Puff;
    // For Solid: lit, tumbling debris.
    const Mesh* mesh = nullptr;
    int count = 8;
    // Births are spread evenly over this time; 0 is all at once.
    float emitSeconds = 0;
    Range lifetime{0.4f, 0.6f};

    // Particles start inside this ellipsoid and leave within `spreadDegrees` of `direction`; 180 is every way.
    Vec3 startRadii = kZero;
    Vec3 direction = kUp;
    float spreadDegrees = 180;
    Range speed{1, 2};
    // The share of its speed that a particle loses each second is 1 - exp(-drag).
    float drag = 0;
    float gravity = 0;

    Range size{0.2f, 0.3f};
    // Multiplies the size at the end of a life.
    float endScale = 0;
    Range spinDegreesPerSecond{0, 0};
    // Lies in the x-z plane instead of facing the camera.
    bool flat = false;
};
