#pragma once

#include "game/pooling/PoolList.h"

class Solider;

// The pool of the squad's soldiers, which it hands out active.
class SoliderPooler final : public Component {
public:
    Solider& Item();
    void SetItem(Solider& item);
    void clearList() { list.Clear(); }

    Ref<Solider> prefab;

    PoolList<Solider> list;

private:
    Ref<Solider> instantiated;
};
