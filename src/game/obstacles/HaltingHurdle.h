#pragma once

#include "game/obstacles/BreakableHurdle.h"

// An obstacle that halts the gates-and-obstacles mover in front of the squad until it is broken. In a level that moves
// as a whole it halts nothing.
class HaltingHurdle : public BreakableHurdle {
public:
    void OnHurdleSetUP(int startingHits) override;
    void FrameUpdate() final;

protected:
    void ReleaseTrack();

private:
    // The squad, for as long as there is a mover to halt.
    Ref<Node> StoppingPtTraget;
    float distance = 0;
    bool HurdelReached = false;
};
