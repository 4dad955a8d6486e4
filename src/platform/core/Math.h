#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Space is left-handed: x right, y up, z away from the camera. Angles are in degrees unless named otherwise.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

inline constexpr float kPi = 3.14159265f;
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

// Truncates toward zero and stops at the ends of the int range; what is not a number gives 0.
int SaturatedInt(double value);

// One step of a critically damped spring, which never passes its target. `velocity` carries over between steps.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

// An axis-aligned rectangle, y up.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Scales, then rotates, then moves. Composing two never shears.
struct Transform {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    // An axis of scale 0 maps to 0.
    Vec3 Unapply(Vec3 point) const;

    friend Transform operator*(const Transform& parent, const Transform& child) {
        return {parent.Apply(child.position), parent.rotation * child.rotation, parent.scale * child.scale};
    }
};
