/*
 * Checks that FramePacer evens out small delays but reports long ones.
 */
#include <gtest/gtest.h>

#include "host/desktop/FramePacer.h"

namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacer, HidesJitterWithoutDrifting) {
    FramePacer pacer(0);
    pacer.BeginFrame(0, kPeriod);
    for (int frame = 1; frame <= 600; ++frame) {
        const double overslept = frame % 4 * 0.001;
        // Waking up to 3 ms late still yields exact periods, and since the lateness does not add
        // up, 601 periods have passed at the end.
        ASSERT_EQ(pacer.BeginFrame(pacer.Due() + overslept, kPeriod), kPeriod) << frame;
    }
    EXPECT_NEAR(pacer.Due(), 601 * kPeriod, 1e-9);
}

TEST(FramePacer, CountsAStallInFullAndDoesNotHurryAfterIt) {
    FramePacer pacer(0);
    pacer.BeginFrame(0, kPeriod);
    EXPECT_DOUBLE_EQ(pacer.BeginFrame(2, kPeriod), 2);
    EXPECT_DOUBLE_EQ(pacer.Due(), 2 + kPeriod);
}

}  // namespace
