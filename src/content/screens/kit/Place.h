#pragma once

#include "platform/core/Math.h"

// Points of a parent's rectangle to hang things on.
namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0};
}  // namespace Anchor

// Where a rectangle lies in its parent, in canvas units, y up. Its pivot is its middle.
struct Place {
    // With its middle at `offset` from a point of the parent.
    static constexpr Place At(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }
    static constexpr Place Middle(Vec2 offset, Vec2 size) { return At(Anchor::kMiddle, offset, size); }
    // With its middle that far below the parent's top edge, or above its bottom edge.
    static constexpr Place Top(float drop, Vec2 size) { return At(Anchor::kTop, {0, -drop}, size); }
    static constexpr Place Bottom(float rise, Vec2 size) { return At(Anchor::kBottom, {0, rise}, size); }

    // The whole parent but for margins.
    static constexpr Place Inside(float left, float bottom, float right, float top) {
        return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -bottom - top}};
    }
    static constexpr Place Whole(float margin = 0) { return Inside(margin, margin, margin, margin); }

    // As wide as the parent, along its top or bottom edge.
    static constexpr Place TopStrip(float height) { return {{0, 1}, {1, 1}, {0, -height / 2}, {0, height}}; }
    static constexpr Place BottomStrip(float height) { return {{0, 0}, {1, 0}, {0, height / 2}, {0, height}}; }

    Vec2 anchorMin, anchorMax, position, sizeDelta;
};
