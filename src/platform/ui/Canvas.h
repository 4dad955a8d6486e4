#pragma once

#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The top of an interface tree; its node needs a UiRect, which it sizes to the screen. World space under it is canvas
// units from the middle of the screen. Later nodes draw over earlier ones and take the pointer first.
class Canvas final : public Component {
public:
    // Always wholly visible: a screen of another shape gets a taller or a wider canvas.
    static constexpr Vec2 kDesignSize{1080, 1920};

    static float PixelsPerUnit();
    // The screen, in canvas units from its middle.
    static Rect Area();
    // From the canvas's space to screen pixels.
    static Transform ToScreen();
    // From a node's own space to screen pixels, and back.
    static Transform ToScreen(const Node& node);
    static Vec2 FromScreen(const Node& node, Vec2 screenPosition);
    static Rect ScreenBounds(const Node& node, Rect localArea);

    // Those that are running, back to front. Good until the next call.
    static std::span<Canvas* const> Running();

    void OnCreate() override;

    // Higher is on top; among equals, the one created later.
    int sortOrder = 0;
};
