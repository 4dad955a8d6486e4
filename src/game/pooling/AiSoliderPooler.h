#pragma once

#include "game/pooling/PoolList.h"

class AiSolider;
class Monster;

// The pool of enemy soldiers, which it hands out inactive.
class AiSoliderPooler final : public Component {
public:
    AiSolider& Item();
    void SetItem(AiSolider& item);
    // Monsters are not pooled: this is a new one, which the caller must destroy.
    ::Monster& Monster() const;
    // Takes back every enemy soldier that is still out, dead or alive.
    void Recall();
    void clearList() { list.Clear(); }

    Ref<AiSolider> prefab;
    Ref<::Monster> prefabMonster;

    PoolList<AiSolider> list;

private:
    Ref<AiSolider> instantiated;
};
