/*
 * Gives the game a single entry to the pools and forwards each request to the pooler in charge.
 * Start publishes the instance and empties the lists, so it must run before anything is spawned.
 * Beyond forwarding, it thins out hit effects that fall too close together and runs the timed
 * smoke for fallen soldiers.
 */
#include "game/pooling/PoolingManager.h"

#include "game/pooling/AiSoliderPooler.h"
#include "game/pooling/BulletPooler.h"
#include "game/pooling/HurdlePooler.h"
#include "game/pooling/SoliderPooler.h"
#include "game/squad/Solider.h"
#include "platform/core/Random.h"

namespace {

constexpr float kSmokeHeight = 1.25f;
constexpr float kSmokeScatter = 0.8f;
constexpr float kPauseBeforeSmoke = 0.2f;
constexpr float kSmokeSeconds = 1.25f;

}  // namespace

void PoolingManager::Start() {
    instance = this;
    ResetAllLists();
}

void PoolingManager::ResetAllLists() {
    bullet->clearList();
    hurdle->clearList();
    aiSolider->clearList();
    Solider->clearList();
}

// Covers bullets, effects and enemy soldiers. Obstacles, gates and the squad's soldiers are not
// recalled here.
void PoolingManager::RecallStrays() {
    StopAllRoutines();  // They would show and return smoke that is back already.
    bullet->Recall();
    aiSolider->Recall();
}

// --- Bullets and effects

Bullet& PoolingManager::GetBullet() { return bullet->Item(); }

void PoolingManager::AssignBulletBackToPool(Bullet& item) { bullet->SetItem(item); }

CoinEffect* PoolingManager::GetKillCoin() { return bullet->KillCoin(); }

void PoolingManager::AssignKillCoinBackToPool(CoinEffect& item) { bullet->SetKillCoin(item); }

HitVfx* PoolingManager::GetVfx(int Level, Vec3 hitPos) {
    // Null means either that the hit is too close to the last accepted one or that the effects
    // have run out. The position is stored before the pool is asked, so it moves on even when no
    // effect was free.
    if (glm::distance(hitPos, lastVfxPos) < VfxPositionThreshold) return nullptr;
    lastVfxPos = hitPos;
    return bullet->GetVfx(Level);
}

void PoolingManager::AssignHitVfxBackToPool(HitVfx& item) { bullet->AssignVfxToPool(item); }

Node& PoolingManager::getDeadSmoke() { return bullet->KillSmoke(); }

void PoolingManager::AssignDeadSmokeBacktoPool(Node& smoke) { bullet->SetKillSmoke(smoke); }

// --- Track objects

Hurdle* PoolingManager::GetHurdle(HurdleType type) { return hurdle->GetHurdle(type); }

void PoolingManager::AssignHurdleBackToPool(Hurdle& item) { hurdle->AssignBacktoPool(item); }

GateSystem* PoolingManager::GetGate(int id) { return hurdle->GetGate(id); }

void PoolingManager::AssignGateBackToPool(GateSystem& gate) { hurdle->AssignGateBack(gate); }

AiSolider& PoolingManager::GetAiSolider() { return aiSolider->Item(); }

void PoolingManager::AssignAiSoliderBacktoPool(AiSolider& item) { aiSolider->SetItem(item); }

Monster& PoolingManager::GetAiMonster() { return aiSolider->Monster(); }

// --- The squad

Solider& PoolingManager::GetPLayerSolider() { return Solider->Item(); }

void PoolingManager::AssignSoliderBacktoPool(::Solider& item, bool SpawnSmoke) {
    Solider->SetItem(item);
    if (!SpawnSmoke) return;

    Node& smoke = getDeadSmoke();
    // The position is read after the soldier has gone back, so its return must leave the node
    // where it fell. For a soldier at (1, 0, 5) the smoke appears at height 1.25, z 5 and an x
    // between 0.2 and 1.8.
    smoke.SetPosition(item.GetNode().Position() + Vec3(Random::Range(-kSmokeScatter, kSmokeScatter), kSmokeHeight, 0));
    StartRoutine(ReturnSmokeToPool(smoke, kSmokeSeconds));
}

// The smoke is already taken from the pool while it waits unseen, so nobody else can get it. It
// shows after 0.2 seconds and goes back 1.25 seconds later, 1.45 in all. The Ref is passed by
// value so that the suspended routine keeps its own copy.
Routine PoolingManager::ReturnSmokeToPool(Ref<Node> smoke, float delay) {
    co_await Seconds(kPauseBeforeSmoke);
    smoke->SetActive(true);
    co_await Seconds(delay);
    AssignDeadSmokeBacktoPool(*smoke);
}
