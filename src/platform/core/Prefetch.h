#pragma once

#include <cstddef>

// A large crowd does not fit the processor's cache, so a walk over it would wait for memory at every member. It asks
// instead for the member this many turns ahead.
inline constexpr std::size_t kPrefetchAhead = 16;

// A hint to fetch the start of an object, if there is one. It has no other effect.
inline void Prefetch(const void* object) {
    constexpr std::size_t kCacheLine = 64;
    if (!object) return;
    const auto* bytes = static_cast<const char*>(object);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + kCacheLine);
    __builtin_prefetch(bytes + 2 * kCacheLine);
}
