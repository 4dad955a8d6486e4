/*
 * Runs blocks of a tone through a Limiter and compares their peaks.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "host/desktop/audio/Limiter.h"

namespace {

float PeakOfToneThrough(Limiter& limiter, float loudness, bool muted = false) {
    std::vector<float> block(1024);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = loudness * std::cos(i * 0.1f);
    limiter.Process(block, muted);
    return std::max(std::ranges::max(block), -std::ranges::min(block));
}

TEST(Limiter, HoldsASuddenPeakUnderTheCeilingThenRecovers) {
    Limiter limiter;
    EXPECT_EQ(PeakOfToneThrough(limiter, 0.5f), 0.5f);
    EXPECT_NEAR(PeakOfToneThrough(limiter, 6), Limiter::kCeiling, 1e-4);
    // The gain lowered for the loud block still holds down a quiet one; thirty blocks later the
    // tone passes unchanged.
    EXPECT_LT(PeakOfToneThrough(limiter, 0.5f), 0.2f);
    for (int block = 0; block < 30; ++block) PeakOfToneThrough(limiter, 0.5f);
    EXPECT_EQ(PeakOfToneThrough(limiter, 0.5f), 0.5f);
}

TEST(Limiter, MutesByFadingOut) {
    Limiter limiter;
    // The first muted block starts near full level and fades, so that the next is silent.
    EXPECT_GT(PeakOfToneThrough(limiter, 0.5f, true), 0.4f);
    EXPECT_EQ(PeakOfToneThrough(limiter, 0.5f, true), 0);
}

}  // namespace
