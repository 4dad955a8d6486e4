#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/data/Formation.h"
#include "content/scenery/Scenery.h"
#include "game/data/Structs.h"

class JsonReader;

struct SpawnerPlan {
    bool IsFinalBoss() const { return object.obstacle == HurdleType::AiMonster && !object.isInLevelMonster; }

    float z = 0;
    int gate_Id = 0;
    // What stands on every place of the formation.
    ObstacleData object;
    Formation formation;
};

struct WavePlan {
    float z = 0;
    std::string obstacleDetail;
};

// What a level's template is built from. Every z is the distance from the squad before the run.
struct LayoutPlan {
    // The list in which the monsters stand.
    const std::vector<SpawnerPlan>& WithMonsters() const { return IsAllowToMove ? obstacles : BossSpawner; }
    // Null if it has none.
    const SpawnerPlan* FinalBoss() const;
    // How far the track runs until the final boss or the landmark stops it; empty if it has neither.
    std::optional<float> RunLength() const;

    bool IsAllowToMove = true;
    float moveSpeed = 0;
    float stoppingDistance = kLandmarkStoppingDistance;
    std::optional<float> landMark;
    std::vector<SpawnerPlan> obstacles, GatesAndHurdle, BossSpawner;
    std::vector<WavePlan> waves;
};

// What a layout's spawners may name.
struct LayoutContext {
    std::span<const GateHandlerData> gateDatas;
    std::span<const WeaponData> weapons;
};

LayoutPlan ReadLayoutPlan(JsonReader& json, const LayoutContext& context);
