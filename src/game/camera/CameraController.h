#pragma once

#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Math.h"

class CameraBrain;

// The run camera: follows the squad sideways and shakes. While the menu's rig is switched on, that places the camera.
class CameraController final : public DispatchedBehaviour {
public:
    static inline Ref<CameraController> Instance;

    void OnCreate() override;
    void LateUpdate() override;

    // Takes the camera over from where it stands.
    void StartGame();
    // Follows `playerX`, mapped from the squad's range onto the camera's.
    void UpdateCamera(float playerX, float minX, float maxX, float dt);
    // Replaces a running shake.
    void Shake(float intensity = 0.15f);
    void StopShake();

    float cameraMinX = 0;
    float cameraMaxX = 0;
    float smoothTime = 0;
    Ref<CameraBrain> rig;

private:
    Vec3 NextShakeOffset();

    Vec3 cameraTargetPos = kZero;
    Vec3 camVelocity = kZero;
    bool GameStarted = false;
    float shakeDuration = 0;
    float shakeIntensity = 0;
    float shakeTimer = 0;
    // Where the camera is without its shake.
    Vec3 basePos = kZero;
};
