/*
 * Checks where rectangles end up after anchoring, copying, reparenting and stacking, and what is
 * drawn from them. Positions are in canvas units with the origin at the centre of the canvas,
 * while screen areas are in pixels. Anchors and size changes act at once, whereas a new screen
 * size or a change in a stack is read after a step.
 */
#include "platform/render/CanvasList.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StackLayout.h"
#include "support/CanvasTest.h"

namespace {

using Layout = CanvasTest;

Vec2 WorldPlace(const UiRect& rect) { return rect.GetNode().Position(); }

TEST_F(Layout, FollowsTheScreensShapeKeepingTheDesignInView) {
    UiRect& strip = AddRect(canvas, "Strip", {0, -10}, {-80, 100});
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    UiRect& corner = AddRect(strip.GetNode(), "Corner", {-20, 0}, {40, 40});
    corner.SetAnchors({1, 0}, {1, 0});
    // Hidden on purpose: its place must follow the strip even while it is not shown.
    corner.SetActive(false);

    // At 540 by 960 one unit is half a pixel, so the canvas is 1080 wide and the strip 1080 - 80 =
    // 1000. At 720 by 960 the height limits the scale, which stays at a half, and the strip gets
    // 1440 - 80 = 1360.
    const struct {
        Vec2 screen, corner;
        float stripWidth;
    } cases[] = {{{540, 960}, {480, 850}, 1000}, {{540, 1200}, {480, 1090}, 1000}, {{720, 960}, {660, 850}, 1360}};
    for (const auto& shape : cases) {
        Input::SetScreenSize(shape.screen);
        game.Step();
        EXPECT_EQ(WorldPlace(corner), shape.corner);
        EXPECT_EQ(strip.Size().x, shape.stripWidth);
        EXPECT_EQ(strip.ScreenArea().max, shape.screen - Vec2(20, 5));
    }
}

TEST_F(Layout, ACopyOfATemplateKeepsItsAnchoredPlaceUnderItsNewParent) {
    UiRect& original = AddRect(Node::CreateTemplate("Templates"), "Row", {0, -30}, {0, 60});
    original.SetAnchors({0, 1}, {1, 1});
    AddRect(original.GetNode(), "End", {-5, 0}, {10, 10}).SetAnchors({1, 0.5f}, {1, 0.5f});

    UiRect& copy = Instantiate(original, &AddRect(canvas, "Box", {100, 0}, {400, 200}).GetNode());
    // The box spans 400 units around x = 100, so its right edge is 300 and "End" sits 5 inside it.
    // The row's centre is 30 below the top edge at 100, hence 70.
    EXPECT_EQ(Vec2(copy.GetNode().FirstChild()->Position()), Vec2(295, 70));
    EXPECT_EQ(copy.Size(), Vec2(400, 60));
    EXPECT_EQ(original.Size(), Vec2(0, 60));
}

TEST_F(Layout, TakesAMoveOfItsNodeForANewAnchoredPosition) {
    UiRect& box = AddRect(canvas, "Box", {0, 0}, {400, 400});
    UiRect& coin = AddRect(box.GetNode(), "Coin", {0, 0}, {10, 10});
    coin.SetAnchors({1, 1}, {1, 1});

    coin.GetNode().SetPosition({150, 190, 0});
    // The corner moves from (200, 200) to (300, 300), and the coin keeps its new offset of (-50,
    // -10) from it.
    box.SetSizeDelta({600, 600});
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(-50, -10));
    EXPECT_EQ(WorldPlace(coin), Vec2(250, 290));

    UiRect& other = AddRect(canvas, "Other", {100, 0}, {100, 100});
    coin.GetNode().SetParent(&other.GetNode());
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(100, 240));
    EXPECT_EQ(WorldPlace(coin), Vec2(250, 290));

    // What is kept here is the anchored position, not the place in the world: (100, 240) now
    // counts from the box's corner.
    coin.GetNode().SetParent(&box.GetNode(), Node::Keep::LocalTransform);
    EXPECT_EQ(coin.AnchoredPosition(), Vec2(100, 240));
}

TEST_F(Layout, AStackClosesUpWhenAChildIsHidden) {
    UiRect& list = AddRect(canvas, "List", {0, 0}, {300, 0});
    list.SetPivot({0.5f, 1});
    auto& stack = list.GetNode().Add<StackLayout>();
    stack.spacing = 10;
    stack.padding = 5;
    UiRect& first = AddRect(list.GetNode(), "First", {77, 77}, {100, 100});
    UiRect& second = AddRect(list.GetNode(), "Second", {0, 0}, {100, 40});
    second.SetPivot({0, 0});

    game.Step();
    // Padding, first child, spacing, second child and padding: 5 + 100 + 10 + 40 + 5 = 160. The
    // position of (77, 77) given to the first child is overruled by the stack.
    EXPECT_EQ(list.Size().y, 160);
    EXPECT_EQ(WorldPlace(first), Vec2(0, -55));
    EXPECT_EQ(WorldPlace(second), Vec2(-50, -155));

    first.SetActive(false);
    game.Step();
    EXPECT_EQ(list.Size().y, 50);
    EXPECT_EQ(WorldPlace(second), Vec2(-50, -45));
}

TEST_F(Layout, DrawsBackToFrontAndClipsToEveryMaskAbove) {
    AddButton(NewCanvas(1), "Top").targetGraphic->color = kBlack;
    Node& outer = AddRect(canvas, "Outer", {0, 0}, {200, 200}).GetNode();
    outer.Add<Mask>();
    Node& inner = AddRect(outer, "Inner", {100, 0}, {200, 100}).GetNode();
    inner.Add<Mask>();
    AddButton(inner, "Clipped");
    AddButton(canvas, "Hidden").SetActive(false);
    AddButton(canvas, "Free");

    CanvasList list;
    Ui::Draw(list);
    // Only "Clipped", "Free" and "Top" leave a quad, in that order. "Top" was made first but its
    // canvas has the higher order.
    ASSERT_EQ(list.quads.size(), 3);
    EXPECT_EQ(list.quads[0].corners[0], OnScreen({0, -100}));
    // The clip is the overlap of both masks, x from 0 to 100 and y from -50 to 50, while the
    // quad's own corners stay uncut.
    EXPECT_EQ(list.quads[0].clip.min, OnScreen({0, -50}));
    EXPECT_EQ(list.quads[0].clip.max, OnScreen({100, 50}));
    EXPECT_TRUE(list.quads[1].clip.Contains({0, 0}));
    EXPECT_EQ(list.quads[2].color, kBlack);
}

}  // namespace
