#pragma once

#include "content/data/Tuning.h"

class Bullet;
class CoinEffect;
class HitVfx;
class Node;
class Solider;

// The templates of the squad's soldiers, their bullets and the effects of a fight.

Solider& CreateSoldierTemplate(const Tuning::Soldier& tuning);
Bullet& CreateBulletTemplate(const Tuning::Shot& tuning);
HitVfx& CreateHitEffectTemplate();
CoinEffect& CreateKillPopupTemplate();
Node& CreateDeathSmokeTemplate();
