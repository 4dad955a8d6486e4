#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

// A bar in the world that faces the camera. Its fill is as wide as the bar and is cut off at the bar's ends, so it is
// full at an anchored x of 0 and empty at -size.x.
class WorldBar final : public Drawable {
public:
    Vec2 AnchoredPosition() const { return fillPosition; }
    void SetAnchoredPosition(Vec2 value) { fillPosition = value; }

    Vec2 size{1, 0.15f};
    Color backColor = kBlack;
    Color fillColor = kWhite;

private:
    void Draw(DrawList& list) const override;

    Vec2 fillPosition{0, 0};
};
