#pragma once

#include <vector>

#include "game/data/Structs.h"
#include "game/pooling/PoolList.h"

class Bullet;
class CoinEffect;

// The pools of bullets, kill pop-ups, death smoke and hit effects. What they hand out is still inactive.
class BulletPooler final : public Component {
public:
    Bullet& Item();
    void SetItem(Bullet& item);
    // Null when all `coinLimit` are in use.
    CoinEffect* KillCoin();
    void SetKillCoin(CoinEffect& item);
    Node& KillSmoke();
    void SetKillSmoke(Node& smoke);
    // In the colours of a weapon level; null when all `vfxLimit` are in use.
    HitVfx* GetVfx(int level);
    void AssignVfxToPool(HitVfx& vfx);
    // Takes back every bullet and effect that is still out.
    void Recall();
    void clearList();

    Ref<Bullet> prefab;
    Ref<CoinEffect> killCoin;
    Ref<Node> DeadSmoke;
    Ref<HitVfx> hitvfx;
    // The most that are ever created.
    int vfxLimit = 0;
    int coinLimit = 0;

    PoolList<Bullet> list;
    PoolList<HitVfx> vfxList;
    PoolList<CoinEffect> coinList;
    PoolList<Node> DeadSmokeList;

private:
    const VfxColorData& ColorsOf(int level);

    // The first of each kind, from which the others are cloned.
    Ref<Bullet> instantiatedBullet;
    Ref<CoinEffect> instantiatedCoinEffect;
    Ref<Node> instantiatedDeadSmoke;
    Ref<HitVfx> instantiatedHitVfx;
    std::vector<HitVfxColorReadPool> instantiatedVfxColor;
    int coinCount = 0;
    int vfxCount = 0;
};
