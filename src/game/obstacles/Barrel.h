#pragma once

#include "game/obstacles/BreakableHurdle.h"

class Barrel final : public BreakableHurdle {
public:
    void OnHurdleSetUP(int startingHits) override;
    void ReassigntoPool() { ReturnToPool(); }

private:
    void OnBreak() override;
};
