/*
 * Draws a streak as two flat quads turned about its line of flight to face the camera: a coloured
 * one and a narrower white core.
 */
#include "platform/render/Trail.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"
#include "platform/render/EffectSprites.h"

namespace {

constexpr float kShortestShown = 0.05f;
// The picture fades out well inside its edge.
constexpr float kSoftEdge = 1.5f;
// The white-hot core, as shares of the streak.
constexpr float kCoreWidth = 0.45f;
constexpr float kCoreStart = 0.03f, kCoreEnd = 0.55f;

WorldQuad Streak(Vec3 head, Vec3 tail, Vec3 halfWidth, Color headColor, Color tailColor) {
    return {.corners = {tail - halfWidth, head - halfWidth, head + halfWidth, tail + halfWidth},
            .bottomColor = tailColor,
            .topColor = headColor,
            .sprite = &EffectSprites::Tracer()};
}

}  // namespace

void Trail::Clear() { origin = GetNode().Position(); }

void Trail::Draw(DrawList& list) const {
    const Vec3 head = GetNode().Drawn().position;
    const float flown = glm::distance(origin, head);
    const float visibility = list.Visibility(head, length);
    if (flown < kShortestShown || visibility <= 0) return;

    // After a flight of 8 with a length of 2, the tail lies 0.25 of the way back to the origin.
    // The check above also keeps this division away from zero.
    const Vec3 tail = Lerp(head, origin, length / flown);
    const Vec3 across = glm::cross(head - tail, head - list.GetView().position);
    // Seen exactly end on, the streak has no sideways direction, and normalizing zero would give
    // NaN corners.
    if (across == kZero) return;
    const Vec3 halfWidth = glm::normalize(across) * (width * kSoftEdge / 2);
    const Color fog = kWhite.WithAlpha(visibility);

    list.BeginQuads(head);
    list.AddQuad(Streak(head, tail, halfWidth, colorGradient.At(0) * fog, colorGradient.At(1) * fog));
    list.AddQuad(Streak(Lerp(head, tail, kCoreStart), Lerp(head, tail, kCoreEnd), halfWidth * kCoreWidth, fog, fog));
}
