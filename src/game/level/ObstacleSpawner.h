#pragma once

#include <vector>

#include "game/data/Structs.h"
#include "platform/core/Component.h"

class AiSolider;
class GateSystem;
class Hurdle;
class Level;

// Places a row of objects on its spawn points when its level says so.
class ObstacleSpawner final : public Component {
public:
    // So that SpawnItems, which runs in a physics step, need not grow the lists.
    void MakeRoomForSpawns();
    void SpawnItems();
    // Returns its objects to their pools, unless it has passed the squad, behind which they are recycled anyway.
    void OnDestroyingObject();

    // Designers' commands: rebuild `obstacleData` from the children, and log every monster entry.
    void AddValues();
    void CheckingMonster() const;

    std::vector<ObstacleData> obstacleData;
    // The level's gate record that its gate groups show.
    int gate_Id = 0;
    // The kind that AddValues fills in.
    HurdleType TargetHurdel = HurdleType::None;

    // What it has placed.
    std::vector<Ref<AiSolider>> soliders;
    std::vector<Ref<GateSystem>> gates;
    std::vector<Ref<Hurdle>> hurdles;

private:
    void SpawnSolider(const ObstacleData& entry, Level& level, float walkOffset);
    void SpawnGate(const ObstacleData& entry);
    void SpawnMonster(const ObstacleData& entry, Level& level);
    void SpawnBarrel(const ObstacleData& entry, Level& level);
    void SpawnPrizeCrate(const ObstacleData& entry);
    Hurdle& SpawnHurdle(const ObstacleData& entry);
};
