/*
 * Turns the running game into one finished frame. The public Draw collects a Picture, lets the
 * overlay add to its canvas and hands it to the private Draw, which sends the world through an
 * off-screen target, copies that to the screen and paints the canvas over it. The passes write to
 * the GlRenderer's one `cost` and rely on the blend and depth state set here, so DrawWorld puts
 * back what it changes.
 */
#include "host/desktop/gl/GlRenderer.h"

#include <utility>

#include "host/standins/Overlay.h"
#include "platform/core/Scenes.h"
#include "platform/render/EffectSprites.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

constexpr GLuint kScreen = 0;
// What every OpenGL ES 3 device offers.
constexpr int kSamples = 4;

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GlRenderer::GlRenderer() {
    // Source colours arrive already multiplied by alpha: half-transparent white is (0.5, 0.5, 0.5,
    // 0.5) and is added as it stands.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sky lies at the far plane, the very depth that Clear leaves behind, so a strict GL_LESS
    // would reject it.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

FrameCost GlRenderer::Draw(const Overlay& overlay, bool smoothEdges) {
    // Not before the first picture, which somebody is waiting for.
    if (framesDrawn++ == 1) WarmUp();

    Picture& picture = list.Collect();
    overlay.Draw(picture.canvas);
    // The comparison reads `preparedScene` after the exchange has stored the new index. An empty
    // optional differs from any index, so the first frame prepares its sprites too.
    if (std::exchange(preparedScene, Scenes::ActiveBuildIndex()) != preparedScene) {
        PrepareSprites(picture.canvas.pixelsPerUnit);
    }
    // Comes after WarmUp, whose calls must not count. The passes hold references to this object,
    // so it is reset in place.
    cost = {};
    Draw(picture, smoothEdges);
    return cost;
}

// Draws a little of everything, to be painted over. Drivers finish compiling a shader when it is first used, which
// would otherwise stall a frame in mid-game.
void GlRenderer::WarmUp() {
    // Static because WorldPass remembers uploaded meshes by address, which a later mesh could
    // otherwise take over.
    static const Mesh triangle{{{kForward, kUp}, {kForward + kUp, kUp}, {kForward + kRight, kUp}}, {0, 1, 2}};
    const MeshInstance instance{.axes = {kRight, kUp, kForward}, .position = kZero, .tint = kWhite};
    const MeshBatch batch{&triangle, false, {&instance, 1}};
    const WorldQuad quad{.corners = WorldQuad::Corners(kForward, kRight, kUp), .sprite = &EffectSprites::Shadow()};

    Picture sampler{.hasWorld = true, .opaque = {batch}, .shadows = {quad}, .fading = {batch}};
    // An amount of 0 would return before the shader is used.
    sampler.canvas.quads.push_back({.kind = CanvasQuad::Kind::Transition, .amount = 1});
    Draw(sampler, true);
}

// Hidden panels too, so that none has to wait for its pictures when it first opens.
void GlRenderer::PrepareSprites(float pixelsPerUnit) {
    // A failed dynamic_cast gives null, which is skipped like a component without a sprite.
    const auto prepare = [&](const auto* user) {
        if (user && user->sprite) quads.Atlas().Prepare(*user->sprite, pixelsPerUnit);
    };
    for (const Ref<Component>& component : Scenes::Components(true)) {
        prepare(dynamic_cast<const Image*>(component.Get()));
        prepare(dynamic_cast<const SpriteRenderer*>(component.Get()));
    }
}

void GlRenderer::Draw(const Picture& picture, bool smoothEdges) {
    screenSize = Input::ScreenSize();
    glViewport(0, 0, screenSize.x, screenSize.y);
    // Must precede DrawWorld, whose shadows already look up sprites at this scale.
    quads.SetUp(picture.canvas.pixelsPerUnit);
    if (picture.hasWorld) {
        FitTargets(smoothEdges);
        glBindFramebuffer(GL_FRAMEBUFFER, *scene);
        DrawWorld(picture);
        if (resolved) scene->CopyTo(*resolved);
        (resolved ? resolved : scene)->CopyTo(kScreen);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, kScreen);
        Clear(kBlack);
    }
    // Both branches leave the screen bound, so the canvas is drawn straight onto it and is not
    // multisampled.
    DrawCanvas(picture.canvas.quads);
}

// Whether `resolved` exists doubles as the record of the last `smoothEdges`. Building a target
// leaves it bound, so Draw binds `scene` afterwards.
void GlRenderer::FitTargets(bool smoothEdges) {
    if (scene && scene->Size() == screenSize && resolved.has_value() == smoothEdges) return;
    scene.emplace(screenSize, smoothEdges ? kSamples : 0, RenderTarget::Depth::With);
    resolved.reset();
    if (smoothEdges) resolved.emplace(screenSize, 0, RenderTarget::Depth::Without);
}

void GlRenderer::DrawWorld(const Picture& picture) {
    Clear(picture.atmosphere.fogColor);
    world.SetUp(picture.view, picture.atmosphere);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    world.DrawMeshes(picture.opaque);
    // After the opaque meshes, so that the depth test drops the sky's pixels behind them.
    world.DrawSky();

    glEnable(GL_BLEND);
    glDepthMask(false);
    quads.Draw(picture.shadows, picture.view);
    // A fading model still hides its own far side.
    glDepthMask(true);
    world.DrawMeshes(picture.fading);
    glDepthMask(false);
    quads.Draw(picture.quads, picture.view);
    // glClear obeys the depth mask too: left off, the next frame would keep this one's depths.
    glDepthMask(true);
    glDisable(GL_DEPTH_TEST);
}

// Cuts the list at each transition to keep the order. For A, B, transition, C it draws A and B
// together, then the transition, then C.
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
