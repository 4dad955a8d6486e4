#include "game/squad/GateSensor.h"

#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace {

// A hair to the right, since an unsteered squad runs exactly along the seam of a pair.
constexpr Vec3 kCentre{0.01f, 1, 0};
constexpr float kHeight = 2;
// For the rounding of positions far along the track.
constexpr float kMargin = 0.002f;

}  // namespace

void GateSensor::FixedStepUpdate() {
    const float gateStep = LevelManager::Instance->curLevel->GateSpeed() * Time::kFixedStep;
    trigger->SetBox(kCentre, {0, kHeight, gateStep + kMargin});
}
