#pragma once

#include <cstdint>

// A small generator whose sequence depends on its seed alone, whatever the standard library.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    // Both ends included.
    float Range(float min, float max);
    // 0 to count - 1.
    int Index(int count);
    bool Chance(float probability) { return Range(0, 1) < probability; }

private:
    std::uint64_t state;
};

// The game's own stream, seeded by the host. Drawing never takes from it, so a run is the same with or without a
// window.
namespace Random {

void Seed(std::uint64_t seed);
float Range(float min, float max);

}  // namespace Random
