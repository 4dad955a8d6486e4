/*
 * Builds the view from the node's pose and the screen's size.
 */
#include "platform/render/Camera.h"

#include "platform/core/Input.h"
#include "platform/core/Node.h"

namespace {
constexpr float kDesignAspect = 9.0f / 16;
}  // namespace

View Camera::GetView() const {
    const Vec2 screen = glm::max(Input::ScreenSize(), Vec2(1));
    const float aspect = screen.x / screen.y;
    // At an aspect of 0.45 the factor is 0.5625 / 0.45 = 1.25, so the height grows by a quarter
    // and the width stays that of 9:16.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kDesignAspect / aspect);
    return {.position = GetNode().Position(),
            .rotation = GetNode().Rotation(),
            .screenSize = screen,
            .spread = {halfHeight * aspect, halfHeight},
            .nearPlane = nearPlane,
            .farPlane = farPlane};
}

void Camera::OnEnable() { Main = *this; }
