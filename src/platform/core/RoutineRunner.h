#pragma once

#include "platform/core/Routine.h"

class Component;

// Owns the started routines and resumes them, in the order started.
class RoutineRunner {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAllOf(const Component& owner);
    static void ResumeDue();

private:
    static void Resume(std::size_t index);
    static bool IsDue(std::size_t index);
};
