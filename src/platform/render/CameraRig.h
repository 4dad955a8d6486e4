#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// A slow sway for the VirtualCamera on the same node.
class CameraNoise final : public Component {
public:
    // Moves on, and answers the offset from the virtual camera.
    Transform Advance(float seconds);

    float amplitudeGain = 0;
    float frequencyGain = 0;

private:
    double phase = 0;
};

// A place for the camera to be: its node's transform, swayed by its noise.
class VirtualCamera final : public Component {};

// On the camera's node. While it and its virtual camera are enabled it places the camera after every frame, gliding
// there from wherever the camera stood when it took over.
class CameraBrain final : public Component {
public:
    bool IsPlacingCamera() const;

    void LateUpdate() override;
    void OnDisable() override { takenOverFrom.reset(); }

    Ref<VirtualCamera> virtualCamera;
    float blendSeconds = 0.4f;

private:
    std::optional<Transform> takenOverFrom;
    float secondsInCharge = 0;
};
