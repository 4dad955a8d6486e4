#pragma once

#include <cstddef>
#include <functional>

// How many times this thread takes memory from the heap while it does the work.
std::size_t CountAllocations(const std::function<void()>& work);
