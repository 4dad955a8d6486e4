/*
 * Turns a run into a steady fight of a chosen size, for measuring. Gather empties the track, sets
 * the squad's weapon and adds the component; from then on each physics step removes fallen enemies
 * and refills both sides. The census counts what is really there and nudges the rate of fire, so
 * it has to be taken regularly for the number of bullets to settle.
 */
#include "bench/Crowd.h"

#include "content/templates/TrackRules.h"
#include "game/enemies/AiSolider.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "game/pooling/PoolingManager.h"
#include "game/squad/Bullet.h"
#include "game/squad/PlayerController.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "playtest/Allocations.h"

namespace {

constexpr float kEnemySpeed = 3;
constexpr float kNearestEnemy = 8, kFarthestEnemy = 38;
constexpr int kSkins = 3;

// Volleys so short that nobody is armed again before he has fired, and bullets so weak that a kill takes a dozen.
constexpr float kVolleySeconds = 0.15f;
// Only a starting point: each census multiplies it.
constexpr float kFirstFireRate = 0.6f;
constexpr float kDamage = 0.5f;

PlayerController& Squad() { return *LevelManager::Instance->playerController; }

}  // namespace

Crowd& Crowd::Gather(int squadSize) {
    // The track rolls on, with nothing of its own on it and no end.
    Level& level = *LevelManager::Instance->curLevel;
    level.OnLevelDestroy();
    for (Level::Spawners* list : {&level.obstacles, &level.GatesAndHurdle, &level.BossSpawner}) list->clear();
    level.landMark = nullptr;

    Squad().crowdLimit = squadSize;
    Squad().bulletDelay = kVolleySeconds;
    Squad().fireRate = kFirstFireRate;
    Squad().weaponStats.defDamage = kDamage;

    Crowd& crowd = Node::Create("Crowd").Add<Crowd>();
    crowd.size = squadSize;
    return crowd;
}

void Crowd::FixedStepUpdate() {
    // Read before the refilling below, so what new enemies and soldiers allocate is counted as
    // well.
    allocationsAtStep = AllocationCount();
    GetNode().StepTo(GetNode().Position() - kForward * (kEnemySpeed * Time::kFixedStep));

    // A disabled collider counts as a kill. An enemy that is no longer alive but still has its
    // collider is dropped without being counted. For a squad of 150 the refill then aims at 100
    // enemies, or 120 at an intensity of 1.2.
    std::erase_if(enemies, [this](const Ref<AiSolider>& enemy) {
        const bool hasFallen = !enemy->capCollider->Enabled();
        kills += hasFallen;
        return hasFallen || !enemy->alive;
    });
    while (float(enemies.size()) < intensity * float(size * 2 / 3)) SendEnemy();

    // As at a gate: several at a time.
    const int missing = size - int(Squad().soliders.size());
    // A squad of 150 is refilled once more than 5 are missing, one of 600 once more than 20 are.
    if (missing > size / 30) Squad().AdSoliders(missing);
}

void Crowd::FrameUpdate() { stepAllocations += AllocationCount() - allocationsAtStep; }

void Crowd::SendEnemy() {
    AiSolider& enemy = PoolingManager::instance->GetAiSolider();
    Node& node = enemy.GetNode();
    node.PlaceOn(GetNode());
    node.SetPosition({Random::Range(-TrackRules::kRoadHalfWidth, TrackRules::kRoadHalfWidth), 0,
                      Random::Range(kNearestEnemy, kFarthestEnemy)});
    node.SetRotation(Euler({0, 180, 0}));
    // The modulo keeps the skin within 0 to 2 even if the range yields its upper end.
    enemy.SetUP(*LevelManager::playerTrans, int(Random::Range(0, kSkins)) % kSkins, Random::Range(0, 1));
    enemy.StartMoving(Random::Range(0, 1));
    enemies.emplace_back(enemy);
}

Crowd::Census Crowd::TakeCensus() {
    Census census{.soldiers = int(Squad().soliders.size())};
    for (const Ref<Component>& component : Scenes::Components(false)) {
        const auto* enemy = dynamic_cast<const AiSolider*>(component.Get());
        census.enemies += enemy && enemy->alive;
        census.bullets += dynamic_cast<const Bullet*>(component.Get()) != nullptr;
    }
    constexpr float kTrim = 0.1f;
    // With 150 soldiers at intensity 1, 300 bullets are wanted: 240 in flight raise the rate by
    // 2%, 600 lower it by 10%. Size and intensity must be above zero, as both are in the divisor.
    Squad().fireRate *= 1 + kTrim * (1 - float(census.bullets) / (intensity * float(2 * size)));
    return census;
}
