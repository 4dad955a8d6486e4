/*
 * Turns the nodes of the current level into a TrackView, the picture that the bot decides by. Look
 * measures the squad first, because its width sets how far back a thing still counts. Then it
 * walks the node tree, and last it compares what it found with the look before to get speeds. One
 * view is refilled each time, so a reference kept from an earlier look shows the new contents.
 */
#include "playtest/BotSight.h"

#include <algorithm>
#include <optional>

#include "content/models/EnemyModel.h"
#include "content/models/GateModel.h"
#include "content/models/monsters/MonsterModel.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/gates/Gate.h"
#include "game/gates/GateSystem_Single.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/obstacles/Hurdle.h"
#include "game/squad/PlayerController.h"
#include "game/squad/Solider.h"
#include "platform/core/Node.h"
#include "platform/core/NumberText.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldLabel.h"

namespace {

using Kind = Sighting::Kind;

// Judged by eye.
constexpr float kSoldierHalfWidth = 0.3f;
constexpr float kObstacleHalfWidth = 1;
// A label cannot be read in the last stretch of the fog.
constexpr float kThickFog = 5;

// A label that does not parse counts as 0. Gates are read through this as well.
float NumberOn(const Hurdle& hurdle) { return float(NumberText::ParseInt(hurdle.CountText->Text()).value_or(0)); }

bool IsInFog(Vec3 position) {
    // Unapply brings the point into the camera's own space, so z is the depth along its view,
    // whichever way the camera is tilted.
    const Transform& eye = Camera::Main->GetNode().World();
    return eye.Unapply(position).z > Atmosphere::Current().fogEndDistance - kThickFog;
}

// The dead are thrown off the track, so only the living are found on it.
std::optional<Sighting> Recognise(const Node& node) {
    // Gates are tested before hurdles, so a node that answers as both is taken for a gate.
    if (const Gate* gate = node.Get<Gate>()) {
        if (gate->Fading) return std::nullopt;
        const bool isAlone = node.Parent()->Get<GateSystem_Single>() != nullptr;
        return Sighting{.kind = isAlone ? Kind::LoneGate : Kind::SharedGate,
                        .halfWidth = node.World().scale.x * GatePanelModel::kWidth / 2,
                        .number = NumberOn(*gate)};
    }
    if (const Hurdle* obstacle = node.Get<Hurdle>()) {
        if (!obstacle->prop->ActiveSelf()) return std::nullopt;
        return Sighting{.kind = obstacle->type == HurdleType::PrizeCrate ? Kind::Prize : Kind::Obstacle,
                        .halfWidth = kObstacleHalfWidth,
                        .number = NumberOn(*obstacle)};
    }
    if (node.Get<AiSolider>()) return Sighting{.kind = Kind::Enemy, .halfWidth = EnemyModel::kRadius};
    if (node.Get<Monster>()) return Sighting{.kind = Kind::Monster, .halfWidth = MonsterModel::kRadius};
    return std::nullopt;
}

}  // namespace

const TrackView& BotSight::Look(float secondsSinceLastLook) {
    // The swap keeps the last sightings for JudgeSpeeds and lets both vectors reuse their memory.
    std::swap(seenBefore, view.ahead);
    view.ahead.clear();
    LookAtSquad();
    LookUnder(LevelManager::Instance->curLevel->GetNode());
    JudgeSpeeds(secondsSinceLastLook);
    return view;
}

void BotSight::LookAtSquad() {
    const PlayerController& squad = *LevelManager::Instance->playerController;
    view.squadX = squad.movemntTrans->Position().x;
    view.soldiers = int(squad.soliders.size());
    view.squadHalfWidth = 0;
    for (const Ref<Solider>& soldier : squad.soliders) {
        // The farther side sets the width for both: soldiers 0.8 to the left and 1.2 to the right
        // give a half width of 1.5.
        const float reach = std::abs(soldier->GetNode().Position().x - view.squadX) + kSoldierHalfWidth;
        view.squadHalfWidth = std::max(view.squadHalfWidth, reach);
    }
}

void BotSight::LookUnder(const Node& parent) {
    for (const Node* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (!node->ActiveSelf()) continue;
        std::optional<Sighting> sighting = Recognise(*node);
        if (!sighting) {
            // An unrecognised node may hold things worth seeing, so the search goes on below it. A
            // recognised one is not entered, even when it is out of range.
            LookUnder(*node);
        } else if (const Vec3 position = node->Position(); position.z > -view.squadHalfWidth && !IsInFog(position)) {
            sighting->x = position.x;
            sighting->z = position.z;
            sighting->identity = node->GetHandle();
            view.ahead.push_back(*sighting);
        }
    }
}

void BotSight::JudgeSpeeds(float seconds) {
    for (Sighting& thing : view.ahead) {
        // Something at z 20 that is at 17 half a second later comes at 6 units a second. What
        // moves away gets 0, and what was not there at the last look keeps its 0. The seconds must
        // be above 0.
        const auto before = std::ranges::find(seenBefore, thing.identity, &Sighting::identity);
        if (before != seenBefore.end()) thing.speed = std::max(0.0f, (before->z - thing.z) / seconds);
    }
}
