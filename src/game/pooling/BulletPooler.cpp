/*
 * Lends bullets, kill pop-ups, smoke and hit effects, cloning a new one when none is idle. Pop-ups
 * and hit effects have a ceiling, so their callers must cope with null. Items go back through
 * Store, which does not look for duplicates, so each must be returned once per loan.
 */
#include "game/pooling/BulletPooler.h"

#include "game/data/Data_Manager.h"
#include "game/squad/Bullet.h"
#include "game/squad/CoinEffect.h"
#include "game/squad/HitVfx.h"

Bullet& BulletPooler::Item() { return list.TakeOrClone(prefab, instantiatedBullet); }

void BulletPooler::SetItem(Bullet& item) { list.Store(item); }

CoinEffect* BulletPooler::KillCoin() {
    if (coinList.IsEmpty()) {
        // The count covers pop-ups ever made, not those in use. With a limit of 3, the fourth
        // request gets null until one of the three comes back.
        if (coinCount >= coinLimit) return nullptr;
        ++coinCount;
    }
    return &coinList.TakeOrClone(killCoin, instantiatedCoinEffect);
}

void BulletPooler::SetKillCoin(CoinEffect& item) { coinList.Store(item); }

Node& BulletPooler::KillSmoke() { return DeadSmokeList.TakeOrClone(DeadSmoke, instantiatedDeadSmoke); }

void BulletPooler::SetKillSmoke(Node& smoke) { DeadSmokeList.Store(smoke); }

// An idle effect of another level is recoloured rather than a new one made.
HitVfx* BulletPooler::GetVfx(int level) {
    // An effect that already has the level's colours is preferred, as it needs no recolouring.
    if (HitVfx* fitting = vfxList.TakeFirst([level](const HitVfx& vfx) { return vfx.level == level; })) return fitting;

    if (vfxList.IsEmpty()) {
        if (vfxCount >= vfxLimit) return nullptr;
        ++vfxCount;
    }
    HitVfx& vfx = vfxList.TakeOrClone(hitvfx, instantiatedHitVfx);
    vfx.level = level;
    vfx.SetColors(ColorsOf(level));
    return &vfx;
}

void BulletPooler::AssignVfxToPool(HitVfx& vfx) { vfxList.Store(vfx); }

// The reference points into the cache vector, and a later call that adds a level may invalidate
// it, so use it at once.
const VfxColorData& BulletPooler::ColorsOf(int level) {
    const auto cached = std::ranges::find(instantiatedVfxColor, level, &HitVfxColorReadPool::level);
    if (cached != instantiatedVfxColor.end()) return cached->vfx;

    instantiatedVfxColor.push_back({level, Data_Manager::instance->GetWeaponVfxColor(level)});
    return instantiatedVfxColor.back().vfx;
}

void BulletPooler::Recall() {
    list.Recall();
    vfxList.Recall();
    coinList.Recall();
    DeadSmokeList.Recall();
}

void BulletPooler::clearList() {
    list.Clear();
    vfxList.Clear();
    coinList.Clear();
    DeadSmokeList.Clear();
    instantiatedVfxColor.clear();
}
