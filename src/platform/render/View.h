#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

// What a camera sees on a screen of some size. Depth is measured along Forward().
struct View {
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }

    // Its w is the depth.
    glm::mat4 WorldToClip() const;
    Vec3 ScreenToWorld(Vec2 screenPosition, float depth) const;

    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec2 screenSize{1, 1};
    // Half the width and the height of what is seen at a depth of 1.
    Vec2 spread{1, 1};
    float nearPlane = 0.5f;
    float farPlane = 400;
};
