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

    // For the engine: each gives its tick to everyone enabled who overrides it.
    static void DispatchFixedStep();
    static void DispatchFrame();
    static void DispatchLateFrame();

private:
    RosterPlace fixedStepPlace, framePlace, lateFramePlace;
};
