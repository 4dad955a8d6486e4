#pragma once

#include "platform/ui/UiRect.h"

// Lets a drag or the wheel move `content` inside this node's rectangle. The content is anchored and pivoted at the top
// (or, scrolling sideways, the left), and at 0 when it is not scrolled. It is only kept in bounds when the player moves
// it.
class ScrollView final : public Component {
public:
    Ref<UiRect> content;
    bool horizontal = false;
};
