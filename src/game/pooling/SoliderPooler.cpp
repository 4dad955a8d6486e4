/*
 * Hands soldiers out switched on and, when they come back, stores them and clears their parent.
 */
#include "game/pooling/SoliderPooler.h"

#include "game/squad/Solider.h"

Solider& SoliderPooler::Item() {
    Solider& solider = list.TakeOrClone(prefab, instantiated);
    solider.SetActive(true);
    return solider;
}

void SoliderPooler::SetItem(Solider& item) {
    list.Store(item);
    item.GetNode().SetParent(nullptr);
}
