/*
 * Checks a camera's conversion between screen and world, its view at different screen shapes, and
 * how a rig moves the camera's node while switched on. The tests share one node that carries the
 * camera.
 */
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "support/GameTest.h"

namespace {

class Cameras : public WorldTest {
protected:
    Cameras() { node.SetLocal({.position = {0, 9.5f, -11}, .rotation = Euler({22, 0, 0})}); }

    Node& node = Node::Create("Camera");
    Camera& camera = node.Add<Camera>();
};

TEST_F(Cameras, ConvertBetweenScreenAndWorldAsTheyDraw) {
    const Vec3 point = camera.ScreenToWorld({405, 240}, 10);
    EXPECT_GT(point.x, 0);

    // The expected values take the screen as 540 by 960: 405 is three quarters across and 240 a
    // quarter up, which is (0.5, -0.5) after the divide by w.
    const glm::vec4 clip = camera.GetView().WorldToClip() * glm::vec4(point, 1);
    EXPECT_NEAR(clip.w, 10, 1e-3);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(0.5f, -0.5f)), 1e-4f);
}

TEST_F(Cameras, NeverShowLessThanAtNineToSixteen) {
    const Vec2 designed = camera.GetView().spread;
    // 540 by 1200 is narrower than 9:16 and keeps the designed width, while 900 by 1200 is wider
    // and keeps the height.
    Input::SetScreenSize({540, 1200});
    EXPECT_FLOAT_EQ(camera.GetView().spread.x, designed.x);
    Input::SetScreenSize({900, 1200});
    EXPECT_FLOAT_EQ(camera.GetView().spread.y, designed.y);
}

TEST_F(Cameras, TheRigTakesOverAndLetsGoWithoutAJump) {
    Node& place = Node::Create("Menu view");
    place.SetLocal(node.Local());
    CameraNoise& noise = place.Add<CameraNoise>();
    noise.amplitudeGain = noise.frequencyGain = 0.7f;
    CameraBrain& brain = node.Add<CameraBrain>();
    brain.virtualCamera = place.Add<VirtualCamera>();

    for (const float startX : {2.0f, -2.0f}) {
        node.SetPosition(place.Position() + kRight * startX);
        brain.SetEnabled(true);
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = node.Position();
            game.Step();
            // The camera starts 2 units away, so a limit of 0.2 a frame rules out snapping to the
            // rig.
            ASSERT_LT(glm::distance(node.Position(), before), 0.2f) << frame;
        }
        const Vec3 swayed = node.Position();
        EXPECT_NE(swayed, place.Position());
        EXPECT_LT(glm::distance(swayed, place.Position()), 0.3f);

        brain.SetEnabled(false);
        game.Wait(0.5);
        EXPECT_EQ(node.Position(), swayed);
    }
}

}  // namespace
