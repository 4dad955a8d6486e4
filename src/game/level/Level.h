#pragma once

#include <vector>

#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/Math.h"

class AiSolider;
class Hurdle;
class LandMark;
class Monster;
class ObstacleSpawner;

// A level layout. The squad stays put and the track comes toward it along -z: the whole layout (`IsAllowToMove`), or
// else three movers that run and halt separately. Spawners place their objects as they reach the spawn line.
class Level final : public DispatchedBehaviour {
public:
    // How much faster than the track the gates-and-obstacles mover runs.
    static constexpr float kGateMoverFactor = 5;

    using Spawners = std::vector<Ref<ObstacleSpawner>>;

    void PlaceAtOrigin();
    // Spawns the scenery and whatever is already on this side of the spawn line.
    void SetUPLevel();
    void LevelStarted();
    void FixedStepUpdate() override;
    void StopLevelMovement();
    void PLayerDied();
    // Hands the spawned objects back; call it before the layout is destroyed.
    void OnLevelDestroy();

    // A monster stops the track (`isStarted`) or has died, which ends the run if it was the final boss.
    void FightingWithMonster(bool isStarted, bool FinalBoss);
    // Halt and release the gates-and-obstacles mover.
    void HurdelReached();
    void HurdleDestroyed();
    void DoubleSpeed();
    // In units a second, while they move.
    float GateSpeed() const;

    // Its z, which the layout or the monster mover travels toward, is the end of the progress scale.
    Vec3 targetPos = kZero;
    float moveSpeed = 0;
    // The level ends this far in front of the landmark.
    float stoppingDistance = 0;
    bool IsAllowToMove = true;
    bool IsMovingHurdelsAndGates = false;

    // Each list is in the order in which its spawners reach the line.
    Spawners obstacles;
    // May be absent in a level with a final boss.
    Ref<LandMark> landMark;

    // Without `IsAllowToMove`: the movers that carry `obstacles`, `BossSpawner` and `GatesAndHurdle`.
    Ref<Node> AiSoldersMover;
    Ref<Node> AiMonsterMover;
    Ref<Node> GatesAndHurdleMover;
    Spawners GatesAndHurdle;
    Spawners BossSpawner;

    bool isLevelMoving = false;
    bool GameStarted = false;
    std::vector<Ref<Monster>> monsters;
    std::vector<Ref<Hurdle>> barrels;
    // The enemy soldiers that wait for the run to start.
    std::vector<Ref<AiSolider>> spawnedSolider;
    // The prizes that have left their crates; one that has landed reads as empty.
    std::vector<Ref<Node>> flyingPrizes;

private:
    void MakeRoomForSpawns();
    bool SquadIsAtLandMark() const;
    bool AnyMonsterFights() const;
    void StepMovers();
    void ReportProgress(const Node& mover) const;
    void ReachEnd();
    void EndAtBoss();
    void WinWithoutLandMark();

    // The next spawner of each list.
    std::size_t obstacleSpawnedIndex = 0;
    std::size_t gatesAndHurdleSpawnedIndex = 0;
    std::size_t monster_SpawnIndex = 0;
    float startingPos = 0;
};
