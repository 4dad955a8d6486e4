/*
 * Turns the node's drawn transform and the material in effect into one quad in the world, and adds
 * nothing when tint, fade and fog leave no opacity.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"

void SpriteRenderer::Draw(DrawList& list) const {
    const Transform drawn = GetNode().Drawn();
    const Vec2 half = size * Vec2(drawn.scale) * 0.5f;
    const Material& look = DrawnMaterial();
    const Color tint = color * look.baseColor;
    const float opacity = tint.a * look.fade * list.Visibility(drawn.position, glm::length(half), look.fogStrength);
    if (opacity <= 0) return;

    const Vec3 right = drawn.rotation * kRight * half.x, up = drawn.rotation * kUp * half.y;
    // Opacity is set last, so it replaces whatever alpha the blend toward white produced.
    const Color shown = Lerp(tint, kWhite, look.Glow()).WithAlpha(opacity);
    list.BeginQuads(drawn.position);
    list.AddQuad({.corners = WorldQuad::Corners(drawn.position, right, up),
                  .bottomColor = shown,
                  .topColor = shown,
                  .sprite = sprite});
}
