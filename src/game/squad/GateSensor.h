#pragma once

#include "platform/core/DispatchedBehaviour.h"

class Gate;

// Shapes the squad's trigger into a blade at its centre that is as long as the gates travel in one physics step. No
// gate can step over it at any speed, and none stays on it long enough for the squad to slide into the next panel.
class GateSensor final : public DispatchedBehaviour {
public:
    void FixedStepUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> trigger;

private:
    // The z of the blade's rear edge, for a blade that would otherwise reach `halfLength` either way.
    float RearEdge(float halfLength) const;

    Ref<Gate> lastCrossed;
};
