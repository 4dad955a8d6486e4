#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The glowing streak behind something that flies straight: it reaches back toward where it was last cleared.
class Trail final : public Component {
public:
    // Begins again at the node's position.
    void Clear();

    float length = 2;
    float width = 0.2f;
    // From head to tail.
    Gradient colorGradient;

private:
    Vec3 origin = kZero;
};
