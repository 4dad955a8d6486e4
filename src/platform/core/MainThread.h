#pragma once

#include <functional>

namespace MainThread {

// From any thread. The work runs at the start of a later frame, in the order posted, or never if the launch ends first.
void Post(std::function<void()> work);

// For the engine.
void RunPosted();
void DropPosted();

}  // namespace MainThread
