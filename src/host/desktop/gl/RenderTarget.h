#pragma once

#include "host/desktop/gl/GlObject.h"
#include "platform/core/Math.h"

// Colour and depth to draw into.
class RenderTarget {
public:
    // With 0 samples the colour is a texture.
    RenderTarget(Vec2 pixels, int samples);

    Vec2 Size() const { return size; }
    GLuint Texture() const { return texture; }
    operator GLuint() const { return framebuffer; }

    // Leaves `destination` bound.
    void CopyTo(GLuint destination) const;

private:
    Vec2 size;
    GlFramebuffer framebuffer;
    GlTexture texture;
    GlRenderbuffer sampledColor, depth;
};
