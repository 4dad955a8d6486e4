#pragma once

#include <string_view>

class Component;

// The calls that components have asked for with CallLater.
namespace DelayedCalls {

void Schedule(Component& owner, std::string_view name, float delay, void (Component::*method)());
void Cancel(const Component& owner, std::string_view name);
// Earliest first, ties in the order made. One made meanwhile waits for the next time.
void RunDue();

}  // namespace DelayedCalls
