/*
 * Checks that SmoothDamp moves steadily to 1 and not beyond, with steps from a millisecond up to a
 * whole second, ten times the smoothing time of 0.1.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace {

TEST(SmoothDamp, ArrivesWithoutPassingTheTargetAtAnyStepLength) {
    for (const float step : {0.001f, 1.0f / 60, 1.0f}) {
        Vec3 position = kZero, velocity = kZero;
        for (float time = 0; time < 2; time += step) {
            const float before = position.x;
            position = SmoothDamp(position, kRight, velocity, 0.1f, step);
            ASSERT_TRUE(position.x >= before && position.x <= 1) << step;
        }
        EXPECT_NEAR(position.x, 1, 1e-4f) << step;
    }
}

}  // namespace
