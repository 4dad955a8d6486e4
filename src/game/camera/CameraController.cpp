/*
 * Keeps the camera's unshaken place in basePos and puts it on the node, plus any shake, in
 * LateUpdate. UpdateCamera and StartGame change only basePos, so nothing they do is visible before
 * that. While the rig places the camera, the flow reverses and basePos copies the node.
 */
#include "game/camera/CameraController.h"

#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/CameraRig.h"

namespace {

constexpr float kShakeSeconds = 0.15f;
// A smoothing step this long all but arrives.
constexpr float kTakeOverStep = 1;

}  // namespace

void CameraController::OnCreate() { Instance = this; }

void CameraController::StartGame() {
    cameraTargetPos = GetNode().Position();
    camVelocity = kZero;
    GameStarted = true;
    shakeTimer = 0;
    basePos = SmoothDamp(basePos, cameraTargetPos, camVelocity, smoothTime, kTakeOverStep);
}

void CameraController::UpdateCamera(float playerX, float minX, float maxX, float dt) {
    // Only x follows the squad. A player at 2 in -4 to 4 is at 0.75, which puts a camera range of
    // -2 to 2 at 1.
    cameraTargetPos.x = Lerp(cameraMinX, cameraMaxX, InverseLerp(minX, maxX, playerX));
    basePos = SmoothDamp(basePos, cameraTargetPos, camVelocity, smoothTime, dt);
}

void CameraController::Shake(float intensity) {
    shakeIntensity = intensity;
    shakeDuration = shakeTimer = kShakeSeconds;
}

void CameraController::StopShake() {
    shakeTimer = 0;
    GetNode().SetPosition(basePos);
}

void CameraController::LateUpdate() {
    if (rig && rig->IsPlacingCamera()) {
        // Keeping up with the rig is what lets the next run take over without a jump.
        basePos = GetNode().Position();
    } else if (GameStarted) {
        GetNode().SetPosition(basePos + NextShakeOffset());
    }
}

Vec3 CameraController::NextShakeOffset() {
    if (shakeTimer <= 0) return kZero;

    // The reach fades in a straight line: intensity 0.3 with half the time left gives 0.15. The
    // duration is set with the timer, so it is not zero here.
    const float reach = shakeIntensity * shakeTimer / shakeDuration;
    shakeTimer -= Time::Delta();
    return {Random::Range(-reach, reach), Random::Range(-reach, reach), 0};
}
