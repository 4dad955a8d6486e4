#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

// An unlit, translucent picture centred on its node, in the node's x-y plane, seen from both sides.
class SpriteRenderer final : public Renderer {
public:
    // Null is plain white.
    const Sprite* sprite = nullptr;
    // In world units.
    Vec2 size{1, 1};
    Color color = kWhite;

private:
    void Draw(DrawList& list) const override;
};
