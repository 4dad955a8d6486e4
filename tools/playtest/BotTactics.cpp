#include "playtest/BotTactics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"
#include "playtest/BotSight.h"

namespace {

using Kind = Sighting::Kind;

// What a player picks up in the first few runs.
constexpr float kSteeringRange = 3;
constexpr float kShootingRange = 24;
constexpr float kHitsPerSoldierSecond = 1.5f;
constexpr float kGateGrowthPerSecond = 3;
constexpr float kMostLostToAnObstacle = 20;

constexpr int kPlacesEachSide = 12;
// Kept from a gate's posts, for an unsteady hand.
constexpr float kGateMargin = 0.35f;
// Too late to keep shooting at something that could still be dodged.
constexpr float kSecondsToDodge = 0.6f;
// What crawls or stands still is as pressing as if it came on at this speed.
constexpr float kLeastSpeed = 3;
constexpr float kSoonestArrival = 0.4f;

// The worth of having it in the line of fire.
constexpr float kEnemyWorth = 0.8f;
constexpr float kPrizeWorth = 10;
constexpr float kRoadblockWorth = 20;
constexpr float kMonsterWorth = 40;
constexpr float kCostPerUnitMoved = 0.004f;

float SecondsAway(const Sighting& thing) { return std::max(thing.z, 0.0f) / std::max(thing.speed, kLeastSpeed); }

float Urgency(const Sighting& thing) {
    const float seconds = kSoonestArrival + SecondsAway(thing);
    return 1 / (seconds * seconds);
}

// From 1 in the middle of the stream of bullets to 0 beside it. The stream narrows with distance.
float Aim(const TrackView& view, const Sighting& thing, float x) {
    const float spread = view.squadHalfWidth * Clamp01(1 - thing.z / kShootingRange);
    return InverseLerp(thing.halfWidth + spread, thing.halfWidth / 2, std::abs(x - thing.x));
}

float GateWorth(const TrackView& view, const Sighting& gate, float x) {
    if (gate.z < 0) return 0;
    // Shooting raises a lone gate of either sign, but makes a shared one more of what it is.
    const bool improves = gate.kind == Kind::LoneGate || gate.number > 0;
    const float growth = kGateGrowthPerSecond * std::max(0.0f, SecondsAway(gate) - kSecondsToDodge);
    float worth = gate.number + (improves ? growth : -growth);
    if (-worth >= float(view.soldiers)) worth -= kMostLostToAnObstacle;

    const float reach = gate.halfWidth + (worth > 0 ? -kGateMargin : kGateMargin);
    return std::abs(x - gate.x) <= reach ? worth : 0;
}

float ObstacleWorth(const TrackView& view, const Sighting& obstacle, float x) {
    const float aim = Aim(view, obstacle, x);
    const float secondsToShoot = std::max(0.0f, SecondsAway(obstacle) - kSecondsToDodge);
    const float hitsToCome = aim * float(view.soldiers) * kHitsPerSoldierSecond * secondsToShoot;
    const float chanceToBreak = Clamp01(hitsToCome / std::max(obstacle.number, 1.0f));

    const float overlap = obstacle.halfWidth + view.squadHalfWidth - std::abs(x - obstacle.x);
    const float shareInItsWay = Clamp01(overlap / (2 * view.squadHalfWidth));
    const float loss = std::min(shareInItsWay * float(view.soldiers), kMostLostToAnObstacle);

    const bool holdsUpTheRoad = obstacle.speed == 0;
    if (holdsUpTheRoad) return aim * kRoadblockWorth;
    return Lerp(-loss, obstacle.kind == Kind::Prize ? kPrizeWorth : 0, chanceToBreak);
}

float Worth(const TrackView& view, const Sighting& thing, float x) {
    switch (thing.kind) {
        case Kind::LoneGate:
        case Kind::SharedGate: return GateWorth(view, thing, x);
        case Kind::Obstacle:
        case Kind::Prize: return ObstacleWorth(view, thing, x);
        case Kind::Enemy: return thing.z > 0 ? kEnemyWorth * Aim(view, thing, x) : 0;
        case Kind::Monster: return kMonsterWorth * Aim(view, thing, x);
    }
    return 0;
}

float Score(const TrackView& view, float x) {
    float score = -kCostPerUnitMoved * std::abs(x - view.squadX);
    for (const Sighting& thing : view.ahead) score += Urgency(thing) * Worth(view, thing, x);
    return score;
}

}  // namespace

float BestPlace(const TrackView& view) {
    float bestPlace = view.squadX;
    float bestScore = Score(view, bestPlace);
    for (int step = -kPlacesEachSide; step <= kPlacesEachSide; ++step) {
        const float place = kSteeringRange * float(step) / kPlacesEachSide;
        if (const float score = Score(view, place); score > bestScore) {
            bestPlace = place;
            bestScore = score;
        }
    }
    return bestPlace;
}
