/*
 * Turns a spawner's data entries into objects on the track and gives them back later. SpawnItems
 * walks the entries in order and hands each to the helper for its kind, which fetches an object,
 * puts it on the entry's spawn point and sets it up. Pooled objects are remembered in the
 * spawner's own lists, from which OnDestroyingObject returns them. LevelManager must have a
 * current level, and the pooling manager must have started, before SpawnItems runs.
 */
#include "game/level/ObstacleSpawner.h"

#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/gates/GateSystem.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/obstacles/PrizeCrate.h"
#include "game/pooling/PoolingManager.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"

namespace {

constexpr float kWalkOffsetStep = 0.24f;
constexpr float kMaxWalkOffset = 0.95f;

// Puts the first few soldiers of a spawner out of step with each other.
float WalkOffsetAfter(std::size_t index) {
    const float offset = kWalkOffsetStep * float(index);
    return offset > kMaxWalkOffset ? 0 : offset;
}

// Throws when the pools had no template for the entry.
template <class T>
T& Place(Ref<T> object, const ObstacleData& entry) {
    object->GetNode().PlaceOn(*entry.spawnTransform);
    return *object;
}

}  // namespace

void ObstacleSpawner::MakeRoomForSpawns() {
    soliders.reserve(obstacleData.size());
    gates.reserve(obstacleData.size());
    hurdles.reserve(obstacleData.size());
}

void ObstacleSpawner::SpawnItems() {
    Level& level = *LevelManager::Instance->curLevel;
    float walkOffset = 0;
    for (std::size_t i = 0; i < obstacleData.size(); ++i) {
        const ObstacleData& entry = obstacleData[i];
        switch (entry.obstacle) {
            case HurdleType::AiSolider:
                SpawnSolider(entry, level, walkOffset);
                // The offset follows from the entry's index, not from the number of soldiers so
                // far. In a row of soldiers only, the first six get 0, 0, 0.24, 0.48, 0.72 and 0,
                // since index 4 yields 0.96, which is over the limit.
                walkOffset = WalkOffsetAfter(i);
                break;
            case HurdleType::Gate: SpawnGate(entry); break;
            case HurdleType::AiMonster: SpawnMonster(entry, level); break;
            case HurdleType::Barrel_1:
            case HurdleType::Barrel_2:
            case HurdleType::Wooden_Barrel: SpawnBarrel(entry, level); break;
            case HurdleType::TowerCrate: SpawnHurdle(entry); break;
            case HurdleType::PrizeCrate: SpawnPrizeCrate(entry); break;
            case HurdleType::None: break;
        }
    }
}

void ObstacleSpawner::SpawnSolider(const ObstacleData& entry, Level& level, float walkOffset) {
    AiSolider& solider = Place<AiSolider>(PoolingManager::instance->GetAiSolider(), entry);
    solider.SetUP(*LevelManager::playerTrans, entry.Hits, Random::Range(0, 1));
    // In a level that has started, the soldier walks at once. Otherwise it is only listed with the
    // level, and its walk offset is dropped.
    if (level.GameStarted) {
        solider.StartMoving(walkOffset);
    } else {
        level.spawnedSolider.emplace_back(solider);
    }
    soliders.emplace_back(solider);
}

void ObstacleSpawner::SpawnGate(const ObstacleData& entry) {
    // For a gate entry, Hits is the id of the group to fetch, not a number of hits.
    GateSystem& group = Place<GateSystem>(PoolingManager::instance->GetGate(entry.Hits), entry);
    group.SpawnGate(gate_Id);
    gates.emplace_back(group);
}

// Monsters are not pooled, so this one goes into the level's list alone and OnDestroyingObject
// does not touch it.
void ObstacleSpawner::SpawnMonster(const ObstacleData& entry, Level& level) {
    Monster& monster = Place<Monster>(PoolingManager::instance->GetAiMonster(), entry);
    monster.SetUP(*LevelManager::playerTrans, entry.isInLevelMonster, entry.Hits, entry.WeaponLevel);
    level.monsters.emplace_back(monster);
}

Hurdle& ObstacleSpawner::SpawnHurdle(const ObstacleData& entry) {
    Hurdle& hurdle = Place<Hurdle>(PoolingManager::instance->GetHurdle(entry.obstacle), entry);
    hurdle.OnHurdleSetUP(entry.Hits);
    hurdles.emplace_back(hurdle);
    return hurdle;
}

void ObstacleSpawner::SpawnBarrel(const ObstacleData& entry, Level& level) {
    Hurdle& barrel = SpawnHurdle(entry);
    barrel.AnimationEnable(level.isLevelMoving);
    level.barrels.emplace_back(barrel);
}

void ObstacleSpawner::SpawnPrizeCrate(const ObstacleData& entry) {
    // The reference cast throws std::bad_cast if the template for this kind is not a PrizeCrate.
    dynamic_cast<PrizeCrate&>(SpawnHurdle(entry)).SetPrize(entry.prize, entry.WeaponLevel);
}

void ObstacleSpawner::OnDestroyingObject() {
    if (GetNode().Position().z <= 0) return;

    PoolingManager& pools = *PoolingManager::instance;
    // The pools ignore an object that already lies idle in them, such as a barrel that broke and
    // went back earlier.
    for (const Ref<AiSolider>& solider : soliders) pools.AssignAiSoliderBacktoPool(*solider);
    for (const Ref<GateSystem>& group : gates) pools.AssignGateBackToPool(*group);
    for (const Ref<Hurdle>& hurdle : hurdles) pools.AssignHurdleBackToPool(*hurdle);
}

void ObstacleSpawner::AddValues() {
    obstacleData.clear();
    for (Node* point : GetNode().Children()) {
        // Soldiers get 0, 1, 0, 1 and so on down the row, other kinds 0.
        const int alternatingSkin = TargetHurdel == HurdleType::AiSolider ? int(obstacleData.size() % 2) : 0;
        obstacleData.push_back({.spawnTransform = point, .obstacle = TargetHurdel, .Hits = alternatingSkin});
    }
}

void ObstacleSpawner::CheckingMonster() const {
    for (std::size_t i = 0; i < obstacleData.size(); ++i) {
        if (obstacleData[i].obstacle == HurdleType::AiMonster) Log::Error("Yes have  {}", i);
    }
}
