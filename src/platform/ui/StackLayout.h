#pragma once

#include "platform/core/Component.h"

// Lines up the rectangles of the active children from the top down, or from left to right, centred the other way.
class StackLayout final : public Component {
public:
    bool horizontal = false;
    float spacing = 0;
    float padding = 0;
    // Makes this node's rectangle as long as the stack.
    bool fitsContent = true;
};
