#pragma once

#include "platform/ui/UiRect.h"

// Lets a drag or the wheel move `content` inside this node's rectangle, which takes the pointer. The content is
// anchored and pivoted at the top (or, scrolling sideways, the left), and at 0 when it is not scrolled. It is only
// brought within bounds when the player moves it or it gets shorter.
class ScrollView final : public Component {
public:
    void Update() override;
    void OnDisable() override { Halt(); }

    // For the pointer. Distances and speeds are in canvas units along Axis(), the way the content leaves its start.
    bool CanScroll() const { return Travel() > 0; }
    Vec2 Axis() const { return horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    void ScrollBy(float distance);
    // The content glides on and slows down.
    void Fling(float startSpeed) { speed = startSpeed; }
    void Halt() { speed = 0; }

    Ref<UiRect> content;
    bool horizontal = false;

private:
    float Travel() const;

    float speed = 0;
    float lastTravel = 0;
};
