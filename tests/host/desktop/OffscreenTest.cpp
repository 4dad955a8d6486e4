/*
 * Draws small scenes offscreen and checks single pixels of the result. A test builds nodes or
 * widgets, calls Shoot to render and copy the picture, and then reads it with ColorAt. The
 * pictures cover mesh facing and fog, clipped sprites with text, and the transition shader. The
 * last test writes a shot to disk.
 */
#include "host/desktop/Offscreen.h"
#include "platform/core/Node.h"
#include "platform/render/Atmosphere.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;

class Screenshots : public WorldTest {
protected:
    Screenshots() {
        canvas.Add<UiRect>();
        canvas.Add<Canvas>();
    }

    template <class T>
    T& AddWidget(Node& parent, Vec2 size) {
        Node& node = parent.AddChild("Widget");
        // The rectangle goes on before the widget itself, so that the size is set by the time T is
        // added.
        node.Add<UiRect>().SetSizeDelta(size);
        return node.Add<T>();
    }

    FrameCost Shoot() {
        const FrameCost cost = screen.Draw(game.GetHandset());
        // ColorAt reads this copy, so a change to the scene shows up there only after another
        // Shoot.
        shot = screen.Pixels();
        return cost;
    }

    // Pixels right of and above the middle of the screen.
    std::uint32_t ColorAt(int x, int y) const {
        // Rows run from the top down, so y is subtracted: with y = 10 the pixel is ten rows above
        // the middle row. Each pixel takes four bytes, of which the fourth is left out. The
        // position is not checked and must lie inside the shot.
        const std::uint8_t* pixel = &shot.pixels[((shot.height / 2 - y) * shot.width + shot.width / 2 + x) * 4];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    Node& canvas = Node::Create("Canvas");
    Offscreen screen;
    Bitmap shot;
};

TEST_F(Screenshots, ShowTheFrontOfAMeshMirroredOrNotAndLoseItInTheFog) {
    // Static because the renderer is given its address.
    static const Mesh triangle{{{{-1, -1, 0}, -kForward, {255, 0, 0, 255}},
                                {{0, 1, 0}, -kForward, {255, 0, 0, 255}},
                                {{1, -1, 0}, -kForward, {255, 0, 0, 255}}},
                               {0, 1, 2}};
    Node::Create("Camera").Add<Camera>();
    Shoot();
    // Taken before the triangle exists, at the same pixel as the later checks, so that "not
    // visible" can be compared exactly.
    const std::uint32_t sky = ColorAt(0, 10);
    Node& thing = Node::Create("Thing");
    thing.Add<MeshRenderer>(&triangle).SetMaterial({.shader = Shader::Find("Unlit")});

    const struct {
        const char* what;
        Transform placement;
        std::uint32_t color;
    } cases[] = {
        {"front", {{0, 0, 10}}, kRed},
        {"mirrored", {{0, 0, 10}, kNoRotation, {-1, 1, 1}}, kRed},
        {"back", {{0, 0, 10}, Euler({0, 180, 0})}, sky},
        {"at the fog's end", {{0, 0, Atmosphere::Current().fogEndDistance - 0.01f}}, sky},
    };
    for (const auto& [what, placement, color] : cases) {
        thing.SetLocal(placement);
        Shoot();
        EXPECT_EQ(ColorAt(0, 10), color) << what;
    }
}

TEST_F(Screenshots, DrawSpritesUprightAndClippedWithTextInTheSameCall) {
    static const Sprite redOverBlue{.size = {2, 2}, .paint = [](float) {
                                        // One pixel wide and two high, with red as the first row,
                                        // so a sprite drawn upside down would show blue on top.
                                        return Bitmap{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
                                    }};
    Node& window = AddWidget<Mask>(canvas, {200, 400}).GetNode();
    AddWidget<Image>(window, {400, 400}).sprite = &redOverBlue;
    AddWidget<Label>(window, {100, 100}).SetText("I");

    EXPECT_EQ(Shoot().drawCalls, 1);
    // The window is 200 units wide and ends between 45 and 55 pixels from the middle. The image is
    // twice as wide, so without the mask the sample at 55 would be red and not black.
    EXPECT_EQ(ColorAt(45, 90), kRed);
    EXPECT_EQ(ColorAt(45, -90), kBlue);
    EXPECT_EQ(ColorAt(55, 90), 0u);
    EXPECT_EQ(ColorAt(0, 0), 0xFFFFFFu);
}

TEST_F(Screenshots, TheTransitionCoversNothingAtZeroAndEverythingAtOne) {
    AddWidget<Image>(canvas, Canvas::kDesignSize).color = Color::Hex(kRed);
    // Added after the red image, so it is drawn over it and decides how much red remains.
    Image& mask = AddWidget<Image>(canvas, Canvas::kDesignSize);
    mask.material = std::make_shared<Material>(Material{.shader = Shader::Find("UI/Transition")});

    for (const float progress : {0.0f, 1.0f}) {
        mask.material->progress = progress;
        Shoot();
        // These are the outermost columns and rows of the picture, where a transition that falls
        // short of the edges would show first.
        for (const int x : {-270, 0, 269}) {
            for (const int y : {-479, 480}) EXPECT_EQ(ColorAt(x, y) >> 16 > 128, progress == 0) << x << ", " << y;
        }
    }
}

TEST_F(Screenshots, AreWrittenAsPngOrFail) {
    Shoot();
    screen.WritePng(save.Path() / "shot.png");
    // A PNG file starts with one byte outside ASCII, followed by these three letters.
    EXPECT_EQ(ReadWholeFile(save.Path() / "shot.png").substr(1, 3), "PNG");
    // On Linux every write to this device fails for lack of space, so the error has to be noticed
    // and thrown.
    EXPECT_THROW(screen.WritePng("/dev/full"), std::runtime_error);
}

}  // namespace
