#pragma once

#include "host/desktop/gl/GlObject.h"
#include "platform/core/Math.h"

// Pixels to draw into, off the screen.
class RenderTarget {
public:
    enum class Depth { With, Without };

    // 0 samples is no multisampling.
    RenderTarget(Vec2 pixels, int samples, Depth hasDepth);

    Vec2 Size() const { return size; }
    operator GLuint() const { return framebuffer; }

    // Leaves `destination` bound.
    void CopyTo(GLuint destination) const;

private:
    Vec2 size;
    GlFramebuffer framebuffer;
    GlRenderbuffer color, depth;
};
