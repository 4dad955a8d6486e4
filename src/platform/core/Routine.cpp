#include "platform/core/Routine.h"

#include <memory_resource>

#include "platform/core/Time.h"

namespace {

std::pmr::memory_resource& FramePool() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

}  // namespace

Wait NextFrame() { return {}; }

Wait Seconds(float seconds) { return {.gameTime = Time::Now() + seconds}; }

Wait RealSeconds(float seconds) { return {.realTime = Time::RealNow() + seconds}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

void* Routine::promise_type::operator new(std::size_t size) { return FramePool().allocate(size); }

void Routine::promise_type::operator delete(void* memory, std::size_t size) { FramePool().deallocate(memory, size); }
