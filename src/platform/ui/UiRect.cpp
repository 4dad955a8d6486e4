/*
 * Turns anchors, pivot and size delta into a local position for the node and a rectangle around
 * its pivot. PlaceIn does this for one node, LocalArea first climbs to the ancestors for the
 * parent's area, and LayOut carries the result down the tree. Reading a placement can therefore
 * move nodes, and it also takes in moves made from outside.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Node.h"
#include "platform/ui/Canvas.h"

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void UiRect::SetPivot(Vec2 share) { Change(pivot, share); }

Vec2 UiRect::AnchoredPosition() const {
    // Called for its side effect: a move of the node since the last placement is first turned into
    // a new anchored position.
    LocalArea();
    return anchoredPosition;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition = position;
    placedAt = GetNode().LocalPosition();  // This overrides any earlier move of the node.
    LocalArea();
}

Vec2 UiRect::SizeDelta() const { return sizeDelta; }

void UiRect::SetSizeDelta(Vec2 size) { Change(sizeDelta, size); }

Vec2 UiRect::Size() const { return LocalArea().Size(); }

Rect UiRect::LocalArea() const {
    const Node* parent = GetNode().Parent();
    if (const UiRect* parentRect = parent ? parent->Get<UiRect>() : nullptr) return PlaceIn(parentRect->LocalArea());
    // A canvas without a parent rectangle takes the whole canvas area and is not moved. Any other
    // root is placed in an empty area, so its size is just sizeDelta.
    return GetNode().Get<Canvas>() ? Canvas::Area() : PlaceIn({});
}

Rect UiRect::ScreenArea() const {
    const Rect area = LocalArea();
    return Canvas::ScreenBounds(GetNode(), area);
}

Rect UiRect::PlaceIn(Rect parentArea) const {
    Node& node = GetNode();
    const Vec3 position = node.LocalPosition();
    // The pivot also picks the point between the anchors. In a parent from -100 to 100 with
    // anchors 0 and 1 and pivot 0.5, the anchor is at 0; a sizeDelta of -20 then gives a size of
    // 180, from -90 to 90.
    const Vec2 anchor = parentArea.min + parentArea.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    if (Vec2(position) != placedAt) {
        // Under the same parent, the move is measured from the old anchor, since the parent may
        // have changed size meanwhile. Under a new parent the old anchor means nothing, so the new
        // one is used.
        anchoredPosition = Vec2(position) - (placedUnder.Get() == node.Parent() ? placedAnchor : anchor);
    }
    placedAt = anchor + anchoredPosition;
    placedAnchor = anchor;
    placedUnder = node.Parent();
    if (Vec2(position) != placedAt) node.SetLocalPosition({placedAt, position.z});

    const Vec2 size = parentArea.Size() * (anchorMax - anchorMin) + sizeDelta;
    return {-pivot * size, (1.0f - pivot) * size};
}

void UiRect::LayOut() const { LayOutChildren(GetNode(), LocalArea()); }

void UiRect::Change(Vec2& field, Vec2 value) {
    if (field == value) return;
    LocalArea();  // A move of the node is measured from the anchors that it was made under.
    field = value;
    LayOut();
}

// Inactive children are placed as well.
void UiRect::LayOutChildren(const Node& parent, Rect area) {
    for (const Node* child = parent.FirstChild(); child; child = child->NextSibling()) {
        const UiRect* rect = child->Get<UiRect>();
        LayOutChildren(*child, rect ? rect->PlaceIn(area) : Rect{});
    }
}
