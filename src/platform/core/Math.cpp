/*
 * Does the longer vector and rotation maths, with the degenerate inputs handled beside each
 * formula.
 */
#include "platform/core/Math.h"

#include <limits>

int SaturatedInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and converting it to int is undefined.
    return std::isnan(value) ? 0 : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The exact solution of x'' = -2wx' - w²x over the step, so any step length is stable.
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    constexpr float kShortestSmoothTime = 1e-4f;
    const float omega = 2 / std::max(smoothTime, kShortestSmoothTime);
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 error = from - to;
    const Vec3 drift = (velocity + omega * error) * deltaTime;
    const Vec3 newError = (error + drift) * decay;
    // The error changed direction, so a high starting velocity carried the step past the target.
    // It ends there, at rest.
    if (glm::dot(error, newError) < 0) {
        velocity = kZero;
        return to;
    }
    velocity = (velocity - omega * drift) * decay;
    return to + newError;
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    if (length == 0) return kNoRotation;
    const Vec3 z = forward / length;
    const Vec3 side = glm::cross(up, z);
    const float sideLength = glm::length(side);
    // When `forward` runs along `up` the cross product vanishes, and the x axis stands in for the
    // side.
    const Vec3 x = sideLength > 1e-6f ? side / sideLength : kRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the abs. The min keeps rounding
    // from pushing acos out of its domain.
    const float degrees = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0f)));
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}

Vec3 Transform::Unapply(Vec3 point) const {
    Vec3 result = glm::conjugate(rotation) * (point - position);
    // Undoes Apply in reverse order: with position x = 1 and scale 2, unrotated, 5 becomes 4 and
    // then 2.
    for (int axis = 0; axis < 3; ++axis) result[axis] = scale[axis] == 0 ? 0 : result[axis] / scale[axis];
    return result;
}
