/*
 * Reads tuning.json section by section, each by its own Read overload, and refuses numbers outside
 * the range given beside each key. Two checks go beyond a single number: a place must lie near the
 * squad, and the aim point must have a fitting z. A third spans two sections, since a bullet's
 * speed depends on the squad's aim distance as well as on its own numbers.
 */
#include "content/data/Tuning.h"

#include <fmt/core.h>

#include "content/models/EnemyModel.h"
#include "content/templates/TrackRules.h"
#include "platform/core/Time.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr float kRoadEdge = TrackRules::kRoadHalfWidth;
// Nearer, bullets would fall short of a tower that has halted the track.
constexpr float kShortestRange = 12;
constexpr float kFarthestPlace = 100;

// True only if the place was read and lies within the limit, so a caller can go on to check it
// further without refusing the same key twice.
bool ReadPlace(JsonReader& json, std::string_view key, Vec3& place) {
    if (!json.Required(key, place)) return false;
    const bool isNear = glm::length(place) <= kFarthestPlace;
    if (!isNear) json.Refuse(key, fmt::format("must be within {} of the squad", kFarthestPlace));
    return isNear;
}

// A bullet notices a target from two radii ahead of it to one behind, and an enemy soldier is the thinnest there is.
bool BulletsCanTunnel(const Tuning& tuning) {
    // moveSpeed counts aim distances per second: 2 with a target z of 30 makes 60 units per
    // second. The track's top speed is added because targets come towards the bullet.
    const float closingSpeed = tuning.Bullet.moveSpeed * tuning.PlayerController.target.z + TrackRules::kTopSpeed;
    // Compares the way closed in one fixed step with the depth in which a hit is noticed: three
    // bullet radii plus the enemy's diameter. A sphereRadius of 0.2 gives 0.6 plus that diameter;
    // a longer step could jump over the target.
    return closingSpeed * Time::kFixedStep > 3 * tuning.Bullet.sphereRadius + 2 * EnemyModel::kRadius;
}

}  // namespace

static void Read(JsonReader& json, Tuning::Squad& squad) {
    json.Required("smoothTime", squad.smoothTime, 0.001, 1);
    json.Required("speed", squad.speed, 1, 600);
    // minX ends at 0 and maxX starts there, so the two can't cross and the middle of the road
    // stays within reach.
    json.Required("minX", squad.minX, -kRoadEdge, 0);
    json.Required("maxX", squad.maxX, 0, kRoadEdge);
    json.Required("animThreshold", squad.animThreshold, 0, 1);
    json.Required("crowdLimit", squad.crowdLimit, 1, 1000);
    json.Required("radius", squad.radius, 0.05, 1);
    json.Required("angle", squad.angle, 0, 360);
    // The z is looked at only once the place as a whole has passed. Its lower limit keeps the aim
    // point far enough out for bullets to reach a tower at which the track has stopped.
    if (ReadPlace(json, "target", squad.target) &&
        (squad.target.z < kShortestRange || squad.target.z > TrackRules::kSpawnLineZ)) {
        json.Refuse("target", fmt::format("its z must be from {} to the spawn line", kShortestRange));
    }
}

static void Read(JsonReader& json, Tuning::Soldier& soldier) {
    json.Required("switchingSpeed", soldier.switchingSpeed, 0.5, 60);
}

// These ranges alone don't rule out a bullet that skips its target; the check on the whole Tuning
// does that, as it needs the aim distance too.
static void Read(JsonReader& json, Tuning::Shot& shot) {
    json.Required("moveSpeed", shot.moveSpeed, 0.2, 10);
    json.Required("sphereRadius", shot.sphereRadius, 0.05, 1);
}

static void Read(JsonReader& json, Tuning::View& view) {
    ReadPlace(json, "position", view.position);
    json.Required("pitch", view.pitch, 0, 80);
    json.Required("fieldOfView", view.fieldOfView, 20, 100);
    json.Required("cameraMinX", view.cameraMinX, -kRoadEdge, 0);
    json.Required("cameraMaxX", view.cameraMaxX, 0, kRoadEdge);
    json.Required("smoothTime", view.smoothTime, 0.001, 1);
}

static void Read(JsonReader& json, Tuning::SingleGate& gate) { json.Required("coolTimer", gate.coolTimer, 0, 5); }

static void Read(JsonReader& json, Tuning::SplitGate& gate) {
    json.Required("coolTimer", gate.coolTimer, 0, 5);
    json.Required("scaleStep", gate.scaleStep, 0, 0.5);
}

static void Read(JsonReader& json, Tuning::EnemySoldier& enemy) {
    json.Required("followAfterDistance", enemy.followAfterDistance, 0, TrackRules::kSpawnLineZ);
    json.Required("lowStrength", enemy.lowStrength, 0, 30);
    json.Required("highStrength", enemy.highStrength, 0, 30);
    json.Required("rotateSpeed", enemy.rotateSpeed, 0, 3600);
}

static void Read(JsonReader& json, Tuning::Giant& monster) { json.Required("attackDelay", monster.attackDelay, 0, 30); }

static void Read(JsonReader& json, Tuning::EffectLimits& limits) {
    json.Required("vfxLimit", limits.vfxLimit, 0, 1000);
    json.Required("coinLimit", limits.coinLimit, 0, 1000);
}

void Read(JsonReader& json, Tuning& tuning) {
    json.Required("PlayerController", tuning.PlayerController);
    json.Required("Solider", tuning.Solider);
    // PlayerController must be read before this. With its target still at zero, the bullet's own
    // speed would drop out of the check and far too fast a bullet would pass.
    if (json.Required("Bullet", tuning.Bullet) && BulletsCanTunnel(tuning)) {
        json.Refuse("Bullet", "could pass through a target: lower its moveSpeed or raise its sphereRadius");
    }
    json.Required("CameraController", tuning.CameraController);
    json.Required("GateSystem_Single", tuning.GateSystem_Single);
    json.Required("GateSystem_Double", tuning.GateSystem_Double);
    json.Required("GateSystem_Tripple", tuning.GateSystem_Tripple);
    json.Required("AiSolider", tuning.AiSolider);
    json.Required("Monster", tuning.Monster);
    json.Required("BulletPooler", tuning.BulletPooler);
}
