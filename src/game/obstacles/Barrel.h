#pragma once

#include "game/obstacles/BreakableHurdle.h"

// An obstacle that rolls along with the track, and only breaks.
class Barrel final : public BreakableHurdle {
public:
    void OnHurdleSetUP(int startingHits) override;
    void ReassigntoPool() { ReturnToPool(); }

private:
    void OnBreak() override;
};
