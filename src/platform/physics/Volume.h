#pragma once

#include <optional>

#include <glm/common.hpp>

#include "platform/core/Math.h"

// An axis-aligned box. It begins empty, touching nothing.
struct Bounds {
    Vec3 min{INFINITY};
    Vec3 max{-INFINITY};

    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    // One branch, not six: which axis parts two boxes is hard to predict.
    bool Touches(const Bounds& other) const {
        const Vec3 gap = glm::max(min - other.max, other.min - max);
        return std::max(std::max(gap.x, gap.y), gap.z) <= 0;
    }
};

// Every point within `radius` of an axis-aligned box, the core. A core that is a point makes a sphere, an upright line
// a capsule, and a radius of 0 a box, so one test serves every pair of shapes.
struct Volume {
    Vec3 centre = kZero;
    Vec3 halfCore = kZero;
    float radius = 0;

    Vec3 Reach() const { return halfCore + radius; }
    Bounds GetBounds() const { return {centre - Reach(), centre + Reach()}; }

    bool Touches(const Volume& other) const {
        const Vec3 apart = Magnitudes(centre - other.centre) - halfCore - other.halfCore;
        const Vec3 gap = (apart + Magnitudes(apart)) * 0.5f;  // What is positive of it.
        const float radii = radius + other.radius;
        return glm::dot(gap, gap) <= radii * radii;
    }

    // How far a sphere can move along the unit `direction` before it touches. Empty if that is beyond `limit`, or if it
    // touches from the start.
    std::optional<float> SweptBy(const Volume& sphere, Vec3 direction, float limit) const;
    // `point` lies outside.
    Vec3 SurfaceNearest(Vec3 point) const;

private:
    // Unlike glm::abs and glm::max this compiles without branches, which here would be unpredictable.
    static Vec3 Magnitudes(Vec3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

    Vec3 CoreNearest(Vec3 point) const { return glm::clamp(point, centre - halfCore, centre + halfCore); }
};
