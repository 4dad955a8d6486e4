#pragma once

#include <cstdint>
#include <functional>

// How many times this thread has taken memory from the heap.
std::int64_t AllocationCount();
// How many times it does so during the work.
std::int64_t CountAllocations(const std::function<void()>& work);
