#pragma once

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"

class Renderer;

// A soft dark oval on the ground (y = 0) under its node.
class BlobShadow final : public Drawable {
public:
    explicit BlobShadow(Vec2 halfSize = {0.5f, 0.5f}) : radii(halfSize) {}

    // Along world x and z.
    Vec2 radii;
    float strength = 0.3f;
    // If set, the shadow fades with it.
    Ref<Renderer> caster;

private:
    void Draw(DrawList& list) const override;
};
