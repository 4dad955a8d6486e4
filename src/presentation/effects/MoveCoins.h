#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

class UiRect;

// One coin of the coin flight.
class MoveCoins final : public Component {
public:
    void SetStartPos();
    // Flies to where the target is now, and vanishes there.
    void Move();
    // Nothing in the game calls this.
    void AnimationCompleted() {}

    // The anchored position to start from.
    Vec3 defPos = kZero;
    // The flight's length in seconds.
    float speed = 0;
    Ref<Node> target;
    Curve behavior;
    Ref<UiRect> RT;
};
