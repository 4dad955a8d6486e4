/*
 * Checks how a sprite with borders is cut into quads when stretched over a rectangle.
 */
#include <gtest/gtest.h>

#include "platform/render/CanvasList.h"

namespace {

TEST(CanvasList, KeepsASpritesBordersUntilTheyNoLongerFit) {
    const Sprite sprite{.size = {100, 100}, .border = {10, 20, 30, 40}};
    CanvasList list;
    list.AddPicture(&sprite, {{0, 0}, {400, 200}}, {}, kWhite);
    ASSERT_EQ(list.quads.size(), 9);
    const CanvasQuad& middle = list.quads[4];
    EXPECT_EQ(middle.corners[0], Vec2(10, 20));
    EXPECT_EQ(middle.corners[2], Vec2(370, 160));
    EXPECT_LT(glm::distance(middle.uv.min, Vec2(0.1f, 0.8f)) + glm::distance(middle.uv.max, Vec2(0.7f, 0.4f)), 1e-6f);

    list.quads.clear();
    // The bottom and top borders need 60 but have 30, so all borders halve and the empty middle
    // row is dropped, leaving 3 by 2 quads.
    list.AddPicture(&sprite, {{0, 0}, {400, 30}}, {}, kWhite);
    ASSERT_EQ(list.quads.size(), 6);
    EXPECT_EQ(list.quads[0].corners[2], Vec2(5, 10));
}

}  // namespace
