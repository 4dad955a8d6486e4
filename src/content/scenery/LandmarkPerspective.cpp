#include "content/scenery/LandmarkPerspective.h"

#include "content/scenery/LevelInPlay.h"
#include "content/templates/TrackRules.h"
#include "game/level/Level.h"
#include "platform/core/Node.h"

namespace {
// All the way beyond the spawn line is squeezed into this depth, which ends before the horizon begins.
constexpr float kSqueezedDepth = 36;

}  // namespace

float LandmarkPerspective::RoadZ(const Node& place) {
    const float z = place.Drawn().position.z;
    const Level* level = LevelInPlay();
    if (!level || level->IsAllowToMove) return z;
    return z + std::max(z - level->stoppingDistance, 0.0f) * (Level::kGateMoverFactor - 1);
}

void LandmarkPerspective::LateUpdate() {
    const Node& place = *GetNode().Parent();
    const float roadZ = RoadZ(place);
    const float beyond = std::max(roadZ - TrackRules::kSpawnLineZ, 0.0f);
    const float shownZ = roadZ - beyond + kSqueezedDepth * beyond / (beyond + kSqueezedDepth);
    GetNode().SetLocalPosition(kForward * (shownZ - place.Drawn().position.z));
}
