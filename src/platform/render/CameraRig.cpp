#include "platform/render/CameraRig.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace {

// At a gain of 1. The sway never rolls and hardly turns, because whoever takes the camera over keeps its rotation.
constexpr Vec3 kSwayReach{0.22f, 0.12f, 0.1f};
constexpr Vec3 kSwayDegrees{0.25f, 0.3f, 0};

// Two waves to an axis, at rates with no common beat. It starts from 0.
Vec3 Wander(double phase) {
    const auto waves = [phase](double slow, double fast) {
        return float(0.7 * std::sin(slow * phase) + 0.3 * std::sin(fast * phase));
    };
    return {waves(0.83, 1.91), waves(1.13, 2.39), waves(0.61, 1.57)};
}

}  // namespace

Transform CameraNoise::Advance(float seconds) {
    phase += seconds * frequencyGain;
    const Vec3 wander = Wander(phase) * amplitudeGain;
    return {.position = wander * kSwayReach, .rotation = Euler(Vec3(wander.y, -wander.x, 0) * kSwayDegrees)};
}

bool CameraBrain::IsPlacingCamera() const { return IsRunning() && virtualCamera && virtualCamera->IsRunning(); }

void CameraBrain::LateUpdate() {
    if (!IsPlacingCamera()) {
        takenOverFrom.reset();
        return;
    }
    if (!takenOverFrom) {
        takenOverFrom = GetNode().World();
        secondsInCharge = 0;
    }
    secondsInCharge += Time::RealDelta();

    const Node& place = virtualCamera->GetNode();
    Transform goal = place.World();
    if (auto* noise = place.Get<CameraNoise>()) goal = goal * noise->Advance(Time::Delta());

    const float blend = secondsInCharge < blendSeconds ? glm::smoothstep(0.0f, blendSeconds, secondsInCharge) : 1;
    GetNode().SetPosition(Lerp(takenOverFrom->position, goal.position, blend));
    GetNode().SetRotation(glm::slerp(takenOverFrom->rotation, goal.rotation, blend));
}
