/*
 * Projects world points to clip space and takes screen points back, reading the spread as the
 * tangents of the half angles.
 */
#include "platform/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

glm::mat4 View::WorldToClip() const {
    const glm::mat4 lens = glm::perspectiveLH_NO(2 * std::atan(spread.y), spread.x / spread.y, nearPlane, farPlane);
    return glm::translate(lens * glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Vec3 View::ScreenToWorld(Vec2 screenPosition, float depth) const {
    // On a screen 200 wide, x = 150 becomes 0.5.
    const Vec2 fromMiddle = screenPosition / screenSize * 2.0f - 1.0f;
    return position + rotation * (Vec3(fromMiddle * spread, 1) * depth);
}
