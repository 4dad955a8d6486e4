/*
 * Lends enemy soldiers from a recycled list, whereas each monster is a fresh clone that never
 * enters it.
 */
#include "game/pooling/AiSoliderPooler.h"

#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"

AiSolider& AiSoliderPooler::Item() { return list.TakeOrClone(prefab, instantiated); }

void AiSoliderPooler::SetItem(AiSolider& item) { list.StoreOnce(item); }

void AiSoliderPooler::Recall() { list.Recall(); }

Monster& AiSoliderPooler::Monster() const { return Instantiate(*prefabMonster); }
