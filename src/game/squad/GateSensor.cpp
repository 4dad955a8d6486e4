#include "game/squad/GateSensor.h"

#include "game/gates/Gate.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace {

// A hair to the right, since an unsteered squad runs exactly along the seam of a pair.
constexpr float kSeamOffset = 0.01f;
constexpr float kHeight = 2;
// For the rounding of positions far along the track.
constexpr float kMargin = 0.002f;

}  // namespace

void GateSensor::FixedStepUpdate() {
    const float gateStep = LevelManager::Instance->curLevel->GateSpeed() * Time::kFixedStep;
    const float halfLength = (gateStep + kMargin) / 2;
    const float rear = RearEdge(halfLength);
    const float front = std::max(halfLength, rear);
    trigger->SetBox({kSeamOffset, kHeight / 2, (rear + front) / 2}, {0, kHeight, front - rear});
}

void GateSensor::OnTriggerEnter(Collider& other) {
    if (auto* gate = other.GetNode().Get<Gate>()) lastCrossed = gate;
}

// The track may halt with a gate on the blade, whose rear edge then keeps ahead of it.
float GateSensor::RearEdge(float halfLength) const {
    if (!lastCrossed || !lastCrossed->IsRunning()) return -halfLength;
    const float z = lastCrossed->GetNode().Position().z - GetNode().Position().z;
    return std::abs(z) <= halfLength + kMargin ? z + kMargin : -halfLength;
}
