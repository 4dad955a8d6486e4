#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The top of an interface tree; its node needs a UiRect, which it sizes to the screen. World space under it is canvas
// units from the middle of the screen. Later nodes draw over earlier ones and take the pointer first.
class Canvas final : public Component {
public:
    // Always wholly visible: a screen of another shape gets a taller or a wider canvas.
    static constexpr Vec2 kDesignSize{1080, 1920};

    static float PixelsPerUnit();

    // Higher is on top.
    int sortOrder = 0;
};
