#include "game/level/Level.h"

#include <algorithm>

#include "game/data/Data_Manager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/level/LandMark.h"
#include "game/level/LevelManager.h"
#include "game/level/ObstacleSpawner.h"
#include "game/obstacles/Hurdle.h"
#include "monetization/analytics/EventsTracker.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "presentation/hud/UiManager.h"

namespace {

// A spawner is due from this far in front of the line on, so that no speed can step over it.
constexpr float kSpawnTolerance = 0.25f;
// Only the final boss's death fills the bar.
constexpr float kMaxProgress = 0.95f;
constexpr float kWalkOffsetStep = 0.25f;

// Spawns the list's next spawner if it is no more than `tolerance` beyond the line, and answers whether it did.
bool SpawnNext(const Level::Spawners& spawners, std::size_t& cursor, float tolerance = kSpawnTolerance) {
    if (cursor >= spawners.size()) return false;
    ObstacleSpawner& spawner = *spawners[cursor];
    if (spawner.GetNode().Position().z - LevelManager::spawnTransform->Position().z > tolerance) return false;

    ++cursor;
    spawner.SpawnItems();
    return true;
}

void SpawnUpToLine(const Level::Spawners& spawners, std::size_t& cursor) {
    while (SpawnNext(spawners, cursor, 0)) {
    }
}

void Advance(Node& mover, float speed) { mover.StepTo({0, 0, mover.Position().z - speed * Time::kFixedStep}); }

// Puts the first few of those who waited for the start out of step with each other.
float WalkOffsetAtStart(std::size_t index) {
    const float offset = kWalkOffsetStep * (float(index) - 1);
    return offset > 0 && offset <= 1 ? offset : 0;
}

}  // namespace

// --- Set-up and teardown

void Level::PlaceAtOrigin() { GetNode().SetLocal({.scale = GetNode().LocalScale()}); }

void Level::SetUPLevel() {
    MakeRoomForSpawns();
    SpawnUpToLine(obstacles, obstacleSpawnedIndex);
    if (!IsAllowToMove) {
        SpawnUpToLine(GatesAndHurdle, gatesAndHurdleSpawnedIndex);
        SpawnUpToLine(BossSpawner, monster_SpawnIndex);
    }

    const Node* scenery = Data_Manager::instance->GetEnv();
    LevelManager::Instance->env = scenery ? &scenery->Instantiate() : nullptr;
    PlaceAtOrigin();
}

void Level::MakeRoomForSpawns() {
    std::size_t entries = 0;
    for (const Spawners* list : {&obstacles, &GatesAndHurdle, &BossSpawner}) {
        for (const Ref<ObstacleSpawner>& spawner : *list) {
            spawner->MakeRoomForSpawns();
            entries += spawner->obstacleData.size();
        }
    }
    barrels.reserve(entries);
    monsters.reserve(entries);
    flyingPrizes.reserve(entries);
}

void Level::OnLevelDestroy() {
    for (const Ref<Monster>& monster : monsters) monster->GetNode().Destroy();
    for (const Ref<Node>& prize : flyingPrizes) {
        if (!prize) continue;
        Tweens::KillAll(*prize);  // It lasts until the end of the frame, and could still land.
        prize->Destroy();
    }
    for (const Spawners* list : {&obstacles, &GatesAndHurdle}) {
        for (const Ref<ObstacleSpawner>& spawner : *list) spawner->OnDestroyingObject();
    }
}

// --- Moving

void Level::LevelStarted() {
    isLevelMoving = true;
    GameStarted = true;
    for (std::size_t i = 0; i < spawnedSolider.size(); ++i) spawnedSolider[i]->StartMoving(WalkOffsetAtStart(i));
    for (const Ref<Hurdle>& barrel : barrels) barrel->AnimationEnable(true);
    spawnedSolider.clear();
    startingPos = GetNode().Position().z;
}

void Level::FixedStepUpdate() {
    if (SquadIsAtLandMark()) {
        ReachEnd();
        landMark->ConquerLandMark();
    }
    SpawnNext(obstacles, obstacleSpawnedIndex);

    if (!IsAllowToMove && GameStarted) {
        StepMovers();
    } else if (isLevelMoving) {
        Advance(GetNode(), moveSpeed);
        ReportProgress(GetNode());
    }
}

// Enemy soldiers keep coming whatever halts the other two.
void Level::StepMovers() {
    if (isLevelMoving) {
        Advance(*AiMonsterMover, moveSpeed);
        ReportProgress(*AiMonsterMover);
        SpawnNext(BossSpawner, monster_SpawnIndex);
    }
    Advance(*AiSoldersMover, moveSpeed);
    SpawnNext(GatesAndHurdle, gatesAndHurdleSpawnedIndex);
    if (IsMovingHurdelsAndGates) Advance(*GatesAndHurdleMover, GateSpeed());
}

void Level::ReportProgress(const Node& mover) const {
    UiManager::Instance->UpdateFill(std::min(InverseLerp(startingPos, targetPos.z, mover.Position().z), kMaxProgress));
}

float Level::GateSpeed() const { return IsAllowToMove ? moveSpeed : kGateMoverFactor * moveSpeed; }

void Level::DoubleSpeed() { moveSpeed *= 2; }

void Level::StopLevelMovement() { isLevelMoving = false; }

void Level::HurdelReached() { IsMovingHurdelsAndGates = false; }

void Level::HurdleDestroyed() { IsMovingHurdelsAndGates = true; }

// --- Ending

bool Level::SquadIsAtLandMark() const {
    if (!landMark) return false;
    return std::abs(LevelManager::playerTrans->Position().z - landMark->GetNode().Position().z) <= stoppingDistance;
}

void Level::ReachEnd() {
    isLevelMoving = false;
    LevelManager::Instance->PlayerReachedAtEnd();
}

bool Level::AnyMonsterFights() const {
    return std::ranges::any_of(monsters, [](const Ref<Monster>& monster) { return monster->IsFighting(); });
}

// A monster lets go some time after its death, by when the run may be over. And it may have been shot from afar, past
// another that still holds the track.
void Level::FightingWithMonster(bool isStarted, bool FinalBoss) {
    if (LevelManager::Instance->State() == LevelManager::RunState::Lost) return;
    isLevelMoving = !isStarted && LevelManager::GameStarted && !AnyMonsterFights();
    if (!isStarted && FinalBoss) EndAtBoss();
}

void Level::EndAtBoss() {
    ReachEnd();
    if (landMark) {
        landMark->ConquerLandMark();
    } else {
        CallLater("LevelWin", LandMark::kSecondsToWin, &Level::WinWithoutLandMark);
    }
    UiManager::Instance->UpdateFill(1);
    if (EventsTracker::Instance) EventsTracker::Instance->TrackeLevelWave(int(obstacles.size()), "levelBoss");
}

void Level::WinWithoutLandMark() { LevelManager::Instance->PlayerWin(); }

void Level::PLayerDied() {
    for (const Ref<Monster>& monster : monsters) monster->IdleAnimation();
    for (const Ref<Hurdle>& barrel : barrels) barrel->AnimationEnable(false);
    GameStarted = false;
}
