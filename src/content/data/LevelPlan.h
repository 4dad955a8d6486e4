#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/Structs.h"

class JsonReader;
struct WeaponTier;

enum class FormationShape { Block, Wedge };

// Where the copies of one track object stand. The first row is nearest to the squad.
struct Formation {
    float x = 0;
    int columns = 1;
    int rows = 1;
    // Between columns, and between rows.
    Vec2 spacing{0.9f, 1.1f};
    FormationShape shape = FormationShape::Block;

    int Count() const { return columns * rows; }
    float HalfWidth() const { return float(columns - 1) * spacing.x / 2; }
    // From the spawner, row by row.
    std::vector<Vec3> Places() const;
};

struct SpawnerPlan {
    float z = 0;
    int gate_Id = 0;
    // What stands on every place of the formation. It has no spawn point yet.
    ObstacleData object;
    Formation formation;
};

struct WavePlan {
    float z = 0;
    std::string obstacleDetail;
};

// Distances are along the track from the squad, before the run.
struct LayoutPlan {
    bool IsAllowToMove = true;
    float moveSpeed = 0;
    float stoppingDistance = 14;
    std::optional<float> landMark;
    std::vector<SpawnerPlan> obstacles, GatesAndHurdle, BossSpawner;
    std::vector<WavePlan> waves;

    // How far the track runs until the final boss or the landmark stops it; empty if it has neither.
    std::optional<float> RunLength() const;
};

// One file of data/levels.
struct LevelPlan {
    LevelData data;
    LayoutPlan layout;
};

// Reads the level and checks it, also against the weapon table.
LevelPlan ReadLevelPlan(JsonReader& json, const std::vector<WeaponTier>& weapons);
