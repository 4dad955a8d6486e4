/*
 * Declares the halting obstacle that returns itself to the pool after its debris.
 */
#pragma once

#include "game/obstacles/HaltingHurdle.h"

// A tower of crates.
class TowerHurdles final : public HaltingHurdle {
public:
    void OnHurdleSetUP(int startingHits) override;
    void AssignToPool() { ReturnToPool(); }

private:
    void OnBreak() override;
};
