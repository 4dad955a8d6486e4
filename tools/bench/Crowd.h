#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/DispatchedBehaviour.h"

class AiSolider;

// Keeps a fight going for ever in the real game scene: a squad of N that fires fast enough to have 2N bullets in
// flight, and 2N/3 enemies walking at it. Whoever falls is replaced, out of the game's own pools.
class Crowd final : public DispatchedBehaviour {
public:
    struct Census {
        int soldiers = 0, enemies = 0, bullets = 0;
    };

    // Takes over the run that is under way.
    static Crowd& Gather(int squadSize);

    // Slow: it searches the scene. It also trims the rate of fire toward the number of bullets wanted.
    Census TakeCensus();

    void FixedStepUpdate() override;
    void FrameUpdate() override;

    // Scales the numbers of enemies and bullets.
    float intensity = 1;
    int kills = 0;
    // Heap allocations from this component's physics step to its frame update: the bullets' step and the triggers.
    std::int64_t stepAllocations = 0;

private:
    void SendEnemy();

    int size = 0;
    std::vector<Ref<AiSolider>> enemies;
    std::int64_t allocationsAtStep = 0;
};
