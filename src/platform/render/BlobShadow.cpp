#include "platform/render/BlobShadow.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"
#include "platform/render/EffectSprites.h"
#include "platform/render/Renderer.h"

namespace {
// Just above the road's markings.
constexpr float kHeight = 0.04f;
// Shade is lit by the sky alone, so it is blue rather than black.
constexpr Color kShade = Color::Hex(0x0C1233);
// The picture fades out well inside its edge.
constexpr float kSoftEdge = 1.25f;
}  // namespace

void BlobShadow::Draw(DrawList& list) const {
    const Transform drawn = GetNode().Drawn();
    const Vec3 centre{drawn.position.x, kHeight, drawn.position.z};
    const Vec2 half = radii * glm::abs(Vec2(drawn.scale.x, drawn.scale.z)) * kSoftEdge;
    const float fade = caster ? caster->DrawnMaterial().fade : 1;
    const Color shade = kShade.WithAlpha(strength * fade * list.Visibility(centre, std::max(half.x, half.y)));
    if (shade.a <= 0) return;

    list.AddShadow({.corners = WorldQuad::Corners(centre, kRight * half.x, kForward * half.y),
                    .bottomColor = shade,
                    .topColor = shade,
                    .sprite = &EffectSprites::Shadow()});
}
