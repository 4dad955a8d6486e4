#include "host/desktop/gl/GlRenderer.h"

#include "host/standins/Overlay.h"

namespace {

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GlRenderer::GlRenderer() {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameCost GlRenderer::Draw(const Overlay& overlay) {
    Picture& picture = list.Collect();
    overlay.Draw(picture.canvas);
    cost = {};
    if (std::exchange(screenSize, Input::ScreenSize()) != screenSize) {
        sampled.emplace(screenSize, 4);
        resolved.emplace(screenSize, 0);
    }
    glViewport(0, 0, screenSize.x, screenSize.y);
    quads.SetUp(picture.canvas.pixelsPerUnit);
    if (picture.hasWorld) {
        glBindFramebuffer(GL_FRAMEBUFFER, *sampled);
        DrawWorld(picture);
        sampled->CopyTo(*resolved);
        resolved->CopyTo(0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Clear(kBlack);
    }
    DrawCanvas(picture.canvas.quads);
    return cost;
}

void GlRenderer::DrawWorld(const Picture& picture) {
    Clear(picture.atmosphere.fogColor);
    world.SetUp(picture.view, picture.atmosphere);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    world.DrawMeshes(picture.opaque);
    world.DrawSky();

    glEnable(GL_BLEND);
    glDepthMask(false);
    quads.Draw(picture.shadows, picture.view);
    // A fading model still hides its own far side.
    glDepthMask(true);
    world.DrawMeshes(picture.fading);
    glDepthMask(false);
    quads.Draw(picture.quads, picture.view);
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
}

void GlRenderer::DrawCanvas(std::span<const CanvasQuad> canvas) {
    glEnable(GL_BLEND);
    while (!canvas.empty()) {
        const auto mask = std::ranges::find(canvas, CanvasQuad::Kind::Transition, &CanvasQuad::kind);
        quads.Draw({canvas.begin(), mask}, screenSize);
        if (mask == canvas.end()) break;
        transition.Draw(mask->amount, screenSize);
        canvas = {mask + 1, canvas.end()};
    }
}
