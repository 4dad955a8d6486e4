/*
 * Starts the game on a tuning table with several faults at once and expects one error that names
 * them all, so a check that stops at the first fault fails here.
 */
#include <gmock/gmock.h>

#include "platform/storage/DataProblems.h"
#include "support/GameTest.h"

using testing::AllOf;
using testing::HasSubstr;

namespace {

using TuningData = GameTest;

TEST_F(TuningData, IsRefusedWhenOutOfRangeMisspeltOrLettingBulletsTunnel) {
    PatchData("tuning.json",
              R"({"PlayerController": {"crowdLimit": 0}, "Monster": {"atackDelay": 1}, "Bullet": {"moveSpeed": 6},
                  "CameraController": {"position": [3e38, 9, -12]}})");
    // 3e38 still fits in a float, so the position has to be refused for its range.
    const auto namesAll = AllOf(HasSubstr("tuning.json"), HasSubstr("crowdLimit"), HasSubstr("atackDelay"),
                                HasSubstr("pass through"), HasSubstr("position"));
    EXPECT_THAT([this] { game.Launch(); }, testing::ThrowsMessage<DataError>(namesAll));
}

}  // namespace
