#pragma once

#include <limits>

#include "game/data/Enums.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AiSolider;
class AiSoliderPooler;
class Bullet;
class BulletPooler;
class CoinEffect;
class GateSystem;
class HitVfx;
class Hurdle;
class HurdlePooler;
class Monster;
class Solider;
class SoliderPooler;

// Where the run takes its objects from and returns them to. Pools grow on demand and never destroy anything. A take
// that answers a pointer gives null when it cannot deliver.
class PoolingManager final : public Component {
public:
    // Of two hit effects closer than this, only the first is shown.
    static constexpr float VfxPositionThreshold = 0.1f;

    static inline Ref<PoolingManager> instance;

    void Start() override;
    void ResetAllLists();
    // Takes back what would outlive a level, since no layout carries it: bullets, effects and falling enemies.
    void RecallStrays();

    Bullet& GetBullet();
    void AssignBulletBackToPool(Bullet& item);
    CoinEffect* GetKillCoin();
    void AssignKillCoinBackToPool(CoinEffect& item);
    HitVfx* GetVfx(int Level, Vec3 hitPos);
    void AssignHitVfxBackToPool(HitVfx& item);
    Node& getDeadSmoke();
    void AssignDeadSmokeBacktoPool(Node& smoke);

    // These three ignore the return of an object that is already pooled.
    Hurdle* GetHurdle(HurdleType type);
    void AssignHurdleBackToPool(Hurdle& item);
    GateSystem* GetGate(int id);
    void AssignGateBackToPool(GateSystem& gate);
    AiSolider& GetAiSolider();
    void AssignAiSoliderBacktoPool(AiSolider& item);

    Monster& GetAiMonster();
    ::Solider& GetPLayerSolider();
    void AssignSoliderBacktoPool(::Solider& item, bool SpawnSmoke);

    Ref<BulletPooler> bullet;
    Ref<HurdlePooler> hurdle;
    Ref<AiSoliderPooler> aiSolider;
    Ref<SoliderPooler> Solider;
    // The model on a coin crate.
    Ref<Node> coinPrefab;

private:
    // Shows the smoke after a moment, for `delay` seconds.
    Routine ReturnSmokeToPool(Ref<Node> smoke, float delay);

    Vec3 lastVfxPos{std::numeric_limits<float>::max()};
};
