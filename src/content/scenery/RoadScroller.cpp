/*
 * Turns the track's movement into an endless road. Each LateUpdate adds the track's shift since
 * the last frame to a distance wrapped to the loop's length, then places the stretches from that
 * distance alone. Without a level they stay where they are.
 */
#include "content/scenery/RoadScroller.h"

#include "content/scenery/Environment.h"
#include "content/scenery/LandmarkPerspective.h"
#include "content/scenery/LevelInPlay.h"
#include "game/level/LandMark.h"
#include "game/level/Level.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float kLoopLength = kStretchCount * kStretchLength;
// A stretch that starts here has left even the tallest screen.
constexpr float kNearestZ = -18;
constexpr float kFarthestZ = kNearestZ + kLoopLength;
constexpr float kFadeInLength = 9;

void Show(MeshRenderer& renderer, float z, float opacity) {
    renderer.GetNode().SetLocalPosition(kForward * z);
    renderer.OwnMaterial()->fade = opacity;
}

}  // namespace

void RoadScroller::OnEnable() { PlaceStretches(INFINITY); }

void RoadScroller::LateUpdate() {
    const Level* level = LevelInPlay();
    if (!level) return;
    Follow(*level);
    PlaceStretches(level->landMark ? LandmarkPerspective::RoadZ(level->landMark->GetNode()) : INFINITY);
}

void RoadScroller::Follow(const Level& level) {
    const Node& track = level.IsAllowToMove ? level.GetNode() : *level.GatesAndHurdleMover;
    const float trackZ = track.Drawn().position.z;
    // The gates' mover runs on during a fight and after the end, but then the squad stands still.
    if (level.isLevelMoving) travelled = std::fmod(travelled + lastTrackZ - trackZ, kLoopLength);
    // Stored even while the squad stands still, or the first moving frame would add the whole
    // pause as one jump.
    lastTrackZ = trackZ;
}

void RoadScroller::PlaceStretches(float landmarkZ) const {
    // With 25 travelled the first stretch would start at -43 and wraps to 17, while the fourth
    // stays at -13. One added loop is enough because `travelled` stays below 60.
    float start = kNearestZ - travelled;
    for (const Stretch& stretch : stretches) {
        const float z = start < kNearestZ ? start + kLoopLength : start;
        const float opacity = Clamp01((kFarthestZ - z) / kFadeInLength);
        Show(*stretch.road, z, opacity);
        // A roadside that would reach past the landmark is hidden whole; INFINITY hides none.
        Show(*stretch.roadside, z, z + kStretchLength <= landmarkZ ? opacity : 0);
        start += kStretchLength;
    }
}
