/*
 * Builds a framebuffer from renderbuffers and copies its colour elsewhere. The constructor leaves
 * the new framebuffer bound.
 */
#include "host/desktop/gl/RenderTarget.h"

#include <stdexcept>

RenderTarget::RenderTarget(Vec2 pixels, int samples, Depth hasDepth) : size(pixels) {
    const auto attach = [&](GLuint renderbuffer, GLenum attachment, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (hasDepth == Depth::With) attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8);
    // Storage that the driver refuses shows up here as an incomplete framebuffer.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot draw a picture of this size");
    }
}

void RenderTarget::CopyTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // Copying from a multisampled target merges its samples. OpenGL ES then demands identical
    // rectangles, so the destination must be of the same size.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}
