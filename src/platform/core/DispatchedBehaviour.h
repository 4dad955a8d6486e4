#pragma once

#include "platform/core/Component.h"

// A component that the update dispatcher drives while it is enabled, in the order of enabling.
class DispatchedBehaviour : public Component {
public:
    virtual void FrameUpdate() {}
    virtual void FixedStepUpdate() {}
    virtual void LateFrameUpdate() {}

    void OnEnable() final;
    void OnDisable() final;

    // For the engine: gives one of the three ticks to everyone enabled.
    static void Dispatch(void (DispatchedBehaviour::*tick)());

private:
    RosterPlace dispatcherPlace;
};
