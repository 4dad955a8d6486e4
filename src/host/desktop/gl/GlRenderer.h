#pragma once

#include <optional>

#include "host/desktop/gl/QuadPass.h"
#include "host/desktop/gl/RenderTarget.h"
#include "host/desktop/gl/TransitionPass.h"
#include "host/desktop/gl/WorldPass.h"
#include "platform/render/DrawList.h"

class Overlay;

// Draws the running launch with the OpenGL ES 3 context that is current throughout its life.
class GlRenderer {
public:
    GlRenderer();

    // The game with the phone's overlay on top, at the launch's screen size, into the context's own framebuffer.
    FrameCost Draw(const Overlay& overlay, bool smoothEdges = true);

private:
    void WarmUp();
    void PrepareSprites(float pixelsPerUnit);
    void Draw(const Picture& picture, bool smoothEdges);
    void FitTargets(bool smoothEdges);
    void DrawWorld(const Picture& picture);
    void DrawCanvas(std::span<const CanvasQuad> canvas);

    Vec2 screenSize{0, 0};
    std::uint64_t framesDrawn = 0;
    std::optional<int> preparedScene;
    FrameCost cost;
    DrawList list;
    WorldPass world{cost};
    QuadPass quads{cost};
    TransitionPass transition{cost};
    std::optional<RenderTarget> scene;
    // Multisampled colour can only be copied to a buffer of the very same format, which the window's may not be.
    std::optional<RenderTarget> resolved;
};
