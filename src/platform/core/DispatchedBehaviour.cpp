#include "platform/core/DispatchedBehaviour.h"

#include "platform/core/Faults.h"

namespace {
Roster<DispatchedBehaviour> dispatched;
}  // namespace

void DispatchedBehaviour::OnEnable() { dispatched.Add(*this, dispatcherPlace); }

void DispatchedBehaviour::OnDisable() { dispatched.Remove(dispatcherPlace); }

void DispatchedBehaviour::Dispatch(void (DispatchedBehaviour::*tick)()) {
    dispatched.ForEach([tick](DispatchedBehaviour& behaviour) { Guarded([&] { (behaviour.*tick)(); }); });
}
