#pragma once

#include "platform/core/Component.h"
#include "platform/render/View.h"

// Looks along its node's z axis.
class Camera final : public Component {
public:
    // The camera enabled last. Without one, only the interface is drawn.
    static inline Ref<Camera> Main;

    View GetView() const;
    // The point under a screen position, `depth` in front of the camera.
    Vec3 ScreenToWorld(Vec2 screenPosition, float depth) const {
        return GetView().ScreenToWorld(screenPosition, depth);
    }

    void OnEnable() override;

    // Vertical, on a 9:16 screen. A narrower screen sees more above and below, a wider one more at the sides.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 400;
};
