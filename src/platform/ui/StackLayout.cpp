/*
 * Lines up the active child rectangles and sizes the node's own rectangle to hold them. Arrange
 * calls Fit first, because the children are then placed from the edges of the resized area.
 * Nothing is kept between calls, as both passes measure the children again.
 */
#include "platform/ui/StackLayout.h"

#include <utility>

#include "platform/core/Node.h"
#include "platform/ui/UiRect.h"

namespace {
// Less than this is rounding, and moves nothing.
constexpr float kTolerance = 0.01f;

template <class Visit>
void ForEachActiveRect(const Node& parent, Visit visit) {
    for (Node* child = parent.FirstChild(); child; child = child->NextSibling()) {
        if (UiRect* rect = child->ActiveSelf() ? child->Get<UiRect>() : nullptr) visit(*rect);
    }
}
}  // namespace

void StackLayout::Arrange() const {
    UiRect* own = GetNode().Get<UiRect>();
    if (!own) return;
    Fit(*own);

    const Rect area = own->LocalArea();
    float offset = padding;
    ForEachActiveRect(GetNode(), [&](UiRect& child) {
        const Rect childArea = child.PlaceIn(area);
        // Centres the child both ways; the next line replaces the part along the stack.
        Vec2 position = area.Centre() - childArea.Centre();
        // Sets the child's near edge `offset` in from the start. With the area's top at 100, an
        // offset of 10 and the child's own top at 20, the position is 70 and its upper edge lies
        // at 90.
        position[Axis()] = horizontal ? area.min.x + offset - childArea.min.x : area.max.y - offset - childArea.max.y;
        offset += childArea.Size()[Axis()] + spacing;

        const Vec2 shift = position - Vec2(child.GetNode().LocalPosition());
        if (glm::length(shift) > kTolerance) child.SetAnchoredPosition(child.AnchoredPosition() + shift);
    });
}

void StackLayout::Fit(UiRect& own) const {
    const Rect area = own.LocalArea();
    float length = 2 * padding, gap = 0;
    ForEachActiveRect(GetNode(), [&](const UiRect& child) {
        // The gap is 0 for the first child and the spacing from then on. Three children of 50 with
        // spacing 10 and padding 5 make 180.
        length += std::exchange(gap, spacing) + child.PlaceIn(area).Size()[Axis()];
    });

    Vec2 growth{0, 0};
    // Negative when the stack has become shorter, so the rectangle shrinks as well.
    growth[Axis()] = length - area.Size()[Axis()];
    if (glm::length(growth) > kTolerance) own.SetSizeDelta(own.SizeDelta() + growth);
}
