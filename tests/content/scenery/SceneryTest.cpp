/*
 * Plays a level frame by frame and compares how the road and the landmark are drawn. The suite
 * runs once for each value of the movement flag, with the speed adjusted so that the same road
 * speed is expected both times. The constructor must write the level before launching, and the
 * tests then read drawn positions through two helpers.
 */
#include <fmt/core.h>

#include "content/scenery/Environment.h"
#include "content/scenery/RoadScroller.h"
#include "content/scenery/Scenery.h"
#include "game/level/LandMark.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

// Steps and frames beat against each other at this rate.
constexpr double kOddFrame = 1.0 / 75;
constexpr float kRoadSpeed = 10;
constexpr float kClose = 2e-3f;

// The parameter is `IsAllowToMove`.
class SceneryTest : public GameTest, public testing::WithParamInterface<bool> {
protected:
    SceneryTest() {
        // Without permission to move, the configured speed is divided by the gate factor, yet the
        // test still expects the road to run at kRoadSpeed.
        const float moveSpeed = GetParam() ? kRoadSpeed : kRoadSpeed / Level::kGateMoverFactor;
        // Doubled braces come out as single ones in the JSON. The landmark is placed 20 seconds of
        // moveSpeed beyond its stopping distance.
        UseLevels({fmt::format(R"({{"layout": {{"IsAllowToMove": {}, "moveSpeed": {}, "landMark": {}}}}})", GetParam(),
                               moveSpeed, kLandmarkStoppingDistance + 20 * moveSpeed)});
        LaunchToMenu();
        game.Tap("LevelStart");
        game.Wait(0.1);
    }

    static float RoadZ() {
        return LevelManager::Instance->env->Get<RoadScroller>()->stretches[0].road->GetNode().Drawn().position.z;
    }
    static float LandmarkZ() {
        return LevelManager::Instance->curLevel->landMark->GetNode().Find("Monument")->Drawn().position.z;
    }
};

TEST_P(SceneryTest, TheRoadGlidesAndTheLandmarkNearsUntilBothStopWithTheSquad) {
    game.Step(kOddFrame);
    EXPECT_LT(LandmarkZ(), 80) << "it must stand before the horizon";
    // Ends one unit early, so the frames measured here are still at full speed.
    while (LandmarkZ() > kLandmarkStoppingDistance + 1) {
        const float roadBefore = RoadZ(), landmarkBefore = LandmarkZ();
        game.Step(kOddFrame);
        // A stretch that is sent round jumps by the whole loop, and the remainder folds that jump
        // away. An ordinary frame and a jumping one both give 10 / 75, about 0.133.
        const float moved = std::remainder(roadBefore - RoadZ(), kStretchCount * kStretchLength);
        ASSERT_NEAR(moved, kRoadSpeed * kOddFrame, kClose);
        ASSERT_LT(LandmarkZ(), landmarkBefore);
        // Farther off, the landmark need only come nearer; from here it must match the road's own
        // movement.
        if (landmarkBefore < 30) {
            ASSERT_NEAR(landmarkBefore - LandmarkZ(), moved, kClose) << "it slides on the road";
        }
    }

    // At 10 units a second the last unit takes about 0.1 seconds, so both should be at rest by
    // now.
    game.Wait(0.5);
    const float roadAtEnd = RoadZ();
    game.Wait(1);
    EXPECT_EQ(RoadZ(), roadAtEnd);
    EXPECT_NEAR(LandmarkZ(), kLandmarkStoppingDistance, 0.2f);
}

INSTANTIATE_TEST_SUITE_P(BothWaysOfMoving, SceneryTest, testing::Bool());

}  // namespace
