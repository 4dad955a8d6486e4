#include "platform/render/WorldBar.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"
#include "platform/render/EffectSprites.h"

namespace {

// The rim that the back shows around the fill, as a share of the bar's height.
constexpr float kRim = 0.3f;
// Keeps a bar in front of the hit bursts on its owner.
constexpr float kLead = 1;

// A strip with round ends that add half its height to each side.
void AddCapsule(DrawList& list, Vec3 start, Vec3 end, float halfHeight, Color color) {
    const Vec3 up = list.GetView().Up() * halfHeight, cap = list.GetView().Right() * halfHeight;
    const auto addPiece = [&](Vec3 left, Vec3 right, float leftU, float rightU) {
        list.AddQuad({.corners = {left - up, left + up, right + up, right - up},
                      .bottomColor = color,
                      .topColor = color,
                      .sprite = &EffectSprites::Disc(),
                      .uv = {{leftU, 1}, {rightU, 0}}});
    };
    addPiece(start - cap, start, 0, 0.5f);
    addPiece(start, end, 0.5f, 0.5f);
    addPiece(end, end + cap, 0.5f, 1);
}

}  // namespace

void WorldBar::Draw(DrawList& list) const {
    const Transform drawn = GetNode().Drawn();
    const Vec2 half = size * glm::abs(Vec2(drawn.scale)) * 0.5f;
    const Color fog = kWhite.WithAlpha(list.Visibility(drawn.position, half.x));
    if (fog.a <= 0 || half.x <= half.y) return;

    const Vec3 reach = list.GetView().Right() * (half.x - half.y);
    const Vec3 start = drawn.position - reach, end = drawn.position + reach;
    const float filled = 1 + fillPosition.x / size.x;
    list.BeginQuads(drawn.position, kLead);
    AddCapsule(list, start, end, half.y * (1 + 2 * kRim), backColor * fog);
    if (filled > 0) AddCapsule(list, start, Lerp(start, end, filled), half.y, fillColor * fog);
}
