#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The rectangle of an interface node, in canvas units, y up. The node's local position is where the pivot is, so
// moving, scaling or turning the node does the same to the rectangle and everything in it.
class UiRect final : public Component {
public:
    // Shares of the parent's rectangle, (0, 0) at its bottom left. Anchors that differ stretch the rectangle with it.
    // The anchored position is kept.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 share);

    // From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Added to the distance between the anchors.
    Vec2 SizeDelta() const;
    void SetSizeDelta(Vec2 size);

    Vec2 Size() const;
    // Around the pivot.
    Rect LocalArea() const;
    // The bounds in screen pixels.
    Rect ScreenArea() const;

    void OnEnable() override { LocalArea(); }

    // For the interface's own walks: puts the node in its place within its parent's area, and answers LocalArea().
    Rect PlaceIn(Rect parentArea) const;
    // Puts this node and all under it in their places.
    void LayOut() const;

private:
    void Change(Vec2& field, Vec2 value);
    static void LayOutChildren(const Node& parent, Rect area);

    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // Anyone may move the node or give it another parent, and nobody tells the rectangle. So it remembers its last
    // placement, and takes any difference for a new anchored position.
    mutable Vec2 anchoredPosition{0, 0};
    mutable Vec2 placedAt{0, 0}, placedAnchor{0, 0};
    mutable Ref<Node> placedUnder;
};
