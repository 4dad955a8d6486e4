/*
 * Keeps the calls asked for in one list per launch and makes those whose game time has come.
 * Entries name their owner by handle, so a destroyed owner's calls lapse.
 */
#include "platform/core/DelayedCalls.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Faults.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace {

struct Call {
    Handle owner;  // Emptied once the call is made or cancelled.
    std::string_view name;
    double time;
    void (Component::*method)();
};

PerLaunch<std::vector<Call>> calls;
PerLaunch<std::vector<std::size_t>> due;

}  // namespace

void DelayedCalls::Schedule(Component& owner, std::string_view name, float delay, void (Component::*method)()) {
    calls->push_back({owner.GetHandle(), name, Time::Now() + delay, method});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    for (Call& call : *calls) {
        // Only emptied, not erased: a callback may cancel during RunDue, whose indices must keep
        // their meaning.
        if (call.owner == owner.GetHandle() && call.name == name) call.owner = {};
    }
}

void DelayedCalls::RunDue() {
    std::erase_if(*calls, [](const Call& call) { return !Handles::Resolve(call.owner); });

    const double now = Time::Now();
    due->clear();
    for (std::size_t i = 0; i < calls->size(); ++i) {
        if (Time::HasReached(now, (*calls)[i].time)) due->push_back(i);
    }
    // The index breaks ties: calls 0, 1 and 2 due at 5, 3 and 3 run as 1, 2, 0.
    std::ranges::sort(*due, {}, [](std::size_t i) { return std::pair((*calls)[i].time, i); });

    for (const std::size_t i : *due) {
        // Copied out before the call, which may schedule another and so move the list's storage.
        const auto method = (*calls)[i].method;
        Object* owner = Handles::Resolve(std::exchange((*calls)[i].owner, {}));
        if (owner) Guarded([&] { (static_cast<Component*>(owner)->*method)(); });
    }
}
