/*
 * Passes a component's requests on to its node, the lifecycle, the delayed calls and the routine
 * runner, with the component itself as the owner. Apart from its own flags, it holds no state for
 * them here.
 */
#include "platform/core/Component.h"

#include "platform/core/DelayedCalls.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/RoutineRunner.h"

void Component::SetActive(bool active) { node->SetActive(active); }

void Component::SetEnabled(bool value) {
    enabled = value;
    Lifecycle::Refresh(*this);
}

void Component::Schedule(std::string_view name, float delay, void (Component::*method)()) {
    DelayedCalls::Schedule(*this, name, delay, method);
}

void Component::CancelCall(std::string_view name) { DelayedCalls::Cancel(*this, name); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the node is asked, so a disabled component on an active node can still start one.
    if (!node->ActiveInHierarchy()) {
        Log::Error("A routine cannot start on '{}', which is inactive.", node->Name());
        return {};
    }
    mayHaveRoutines = true;
    return RoutineRunner::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() { RoutineRunner::StopAllOf(*this); }
