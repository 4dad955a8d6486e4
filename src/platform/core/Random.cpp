/*
 * Draws repeatable numbers from a 64-bit state, with one shared stream that starts again from seed
 * 0 at each reset.
 */
#include "platform/core/Random.h"

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<RandomStream> gameStream;
}  // namespace

// A counter with an odd stride, scrambled by two multiplications.
std::uint64_t RandomStream::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomStream::Range(float min, float max) {
    constexpr float kLargest24Bits = 0xFFFFFF;
    // A float holds every 24-bit integer exactly, so the quotient reaches both 0 and 1.
    return min + (max - min) * (float(Next() >> 40) / kLargest24Bits);
}

// A count of zero or less gives 0 without advancing the stream.
int RandomStream::Index(int count) { return count > 0 ? int(Next() % std::uint64_t(count)) : 0; }

void Random::Seed(std::uint64_t seed) { gameStream = RandomStream(seed); }

float Random::Range(float min, float max) { return gameStream->Range(min, max); }
