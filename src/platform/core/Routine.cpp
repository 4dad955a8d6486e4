#include "platform/core/Routine.h"

#include <memory_resource>

#include <sanitizer/asan_interface.h>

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

// AddressSanitizer is told what the pool does, or it would miss the use of a routine that has ended.
void* Routine::promise_type::operator new(std::size_t size) {
    void* memory = FramePool().allocate(size);
    ASAN_UNPOISON_MEMORY_REGION(memory, size);
    return memory;
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    ASAN_POISON_MEMORY_REGION(memory, size);
    FramePool().deallocate(memory, size);
}
