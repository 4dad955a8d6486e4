#pragma once

#include "platform/core/Color.h"
#include "platform/core/Gradient.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

// The glowing streak behind something that flies straight: it reaches back toward where it was last cleared.
class Trail final : public Drawable {
public:
    // Begins again at the node's position.
    void Clear();

    float length = 2;
    float width = 0.2f;
    // From head to tail.
    Gradient colorGradient;

private:
    void Draw(DrawList& list) const override;

    Vec3 origin = kZero;
};
