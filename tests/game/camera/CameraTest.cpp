/*
 * Measures the follow camera by its position from frame to frame. LargestMove supplies the biggest
 * single-frame step, which exposes jumps that start and end positions would hide. The tests cover
 * the idle sway, the handover to play, the side limits and the shake.
 */
#include "game/camera/CameraController.h"
#include "support/RunTest.h"

namespace {

class FollowCamera : public RunTest {
protected:
    static CameraController& Follow() { return *CameraController::Instance; }

    // The farthest that the camera moves in one frame.
    float LargestMove(double seconds) {
        float largest = 0;
        for (double passed = 0; passed < seconds; passed += Playtest::kFrameSeconds) {
            const Vec3 before = PositionOf(Follow());
            game.Step();
            largest = std::max(largest, glm::distance(before, PositionOf(Follow())));
        }
        return largest;
    }
};

TEST_F(FollowCamera, FollowsTheSquadAndChangesHandsWithoutAJump) {
    Open();
    // One pass for each side limit, with a scene restart between them so that the handover is
    // tried again.
    for (float side : {1.0f, -1.0f}) {
        const float sway = LargestMove(1);
        EXPECT_GT(sway, 0);
        EXPECT_LT(sway, 0.08);

        Manager().OnLevelStart();
        EXPECT_LT(LargestMove(0.5), 0.01);
        game.Drag(0.9f * side, 1.5);
        EXPECT_NEAR(PositionOf(Follow()).x, side > 0 ? Follow().cameraMaxX : Follow().cameraMinX, 0.01);
        Manager().RestartScene();
    }
}

TEST_F(FollowCamera, ShakesLessAndLessAndComesBack) {
    Play();
    const Vec3 base = PositionOf(Follow());
    Follow().Shake(0.2f);
    for (int frame = 0; frame < 9; ++frame) {
        game.Step();
        const Vec3 offset = glm::abs(PositionOf(Follow()) - base);
        EXPECT_GT(offset.x + offset.y, 0);
        // The limit shrinks evenly over nine frames, from 0.2 in the first to about 0.022 in the
        // last.
        EXPECT_LE(std::max(offset.x, offset.y), 0.2f * (1 - frame / 9.0f) + 1e-4f);
    }
    game.Wait(0.05);
    EXPECT_EQ(PositionOf(Follow()), base);

    Follow().Shake();
    game.Step();
    Follow().StopShake();
    // Read without another step, so stopping must put the camera back at once.
    EXPECT_EQ(PositionOf(Follow()), base);
    EXPECT_EQ(LargestMove(0.1), 0);
}

}  // namespace
