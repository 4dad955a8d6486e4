/*
 * Enabling puts a behaviour on the rosters of the ticks its class overrides, and disabling takes
 * it off. The static dispatchers then walk one roster each.
 */
#include "platform/core/DispatchedBehaviour.h"

#include "platform/core/Faults.h"

namespace {

Roster<DispatchedBehaviour> onFixedStep, onFrame, onLateFrame;

void Dispatch(Roster<DispatchedBehaviour>& roster, void (DispatchedBehaviour::*tick)()) {
    // The guard is inside the loop, so a behaviour that throws does not cost the others their
    // tick.
    roster.ForEach([tick](DispatchedBehaviour& behaviour) { Guarded([&] { (behaviour.*tick)(); }); });
}

}  // namespace

void DispatchedBehaviour::OnEnable() {
    if (Kind().fixedStepUpdates) onFixedStep.Add(*this, fixedStepPlace);
    if (Kind().frameUpdates) onFrame.Add(*this, framePlace);
    if (Kind().lateFrameUpdates) onLateFrame.Add(*this, lateFramePlace);
}

void DispatchedBehaviour::OnDisable() {
    // Kind is not asked here, so Remove must accept a place that was never added.
    onFixedStep.Remove(fixedStepPlace);
    onFrame.Remove(framePlace);
    onLateFrame.Remove(lateFramePlace);
}

void DispatchedBehaviour::DispatchFixedStep() { Dispatch(onFixedStep, &DispatchedBehaviour::FixedStepUpdate); }

void DispatchedBehaviour::DispatchFrame() { Dispatch(onFrame, &DispatchedBehaviour::FrameUpdate); }

void DispatchedBehaviour::DispatchLateFrame() { Dispatch(onLateFrame, &DispatchedBehaviour::LateFrameUpdate); }
