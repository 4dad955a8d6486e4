#pragma once

#include "game/obstacles/HaltingHurdle.h"

// A crate whose prize, a weapon or a coin, jumps to the squad when it breaks.
class PrizeCrate final : public HaltingHurdle {
public:
    void OnHurdleSetUP(int startingHits) override;
    // `level` names the tier of a weapon; every other kind of prize is a coin.
    void SetPrize(CratePrize prizeType, int level);
    void ReassigntoPool() { ReturnToPool(); }

    // Where the prize sits.
    Ref<Node> holder;

    // The prize's model, until it takes off.
    Ref<Node> objTransform;
    int prize = 0;
    CratePrize prizetype = CratePrize::None;

private:
    void OnBreak() override;
    void GetPrize();
};
