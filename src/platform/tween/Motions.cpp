/*
 * Reads and writes what tweens change on nodes, rects and materials. Begin must run first, as it
 * stores the starting value; Apply computes from that and the eased progress, not from the last
 * frame's result, so errors do not add up.
 */
#include "platform/tween/Motions.h"

#include "platform/core/Node.h"
#include "platform/tween/Ease.h"
#include "platform/ui/UiRect.h"

namespace Motions {

void Position::Begin() { from = node->Position(); }

void Position::Apply(float t) const {
    // With 2 jumps of height 3, t = 0.25 gives arcs = 0.5, the middle of the first arc, where 4 *
    // 0.5 * 0.5 = 1 lifts by the full 3. At whole arcs, and without jumps, the lift is 0.
    const float arcs = t * float(jumps);
    const float inArc = arcs - std::floor(arcs);
    node->SetPosition(Between(from, to, t) + kUp * (jumpHeight * 4 * inArc * (1 - inArc)));
}

void LocalAxis::Begin() { from = node->LocalPosition()[axis]; }

void LocalAxis::Apply(float t) const {
    // Read afresh each time, so that the other two axes keep what others write to them meanwhile.
    Vec3 position = node->LocalPosition();
    position[axis] = Between(from, to, t);
    node->SetLocalPosition(position);
}

void Scale::Begin() { from = node->LocalScale(); }

void Scale::Apply(float t) const { node->SetLocalScale(Between(from, to, t)); }

void Punch::Begin() { rest = node->LocalScale(); }

void Punch::Apply(float t) const {
    // Clamped so that an overshoot cannot give a negative turn; at 1 the turn equals `swings`,
    // whose extreme is 0, and the scale is back at rest.
    const float swung = Clamp01(t) * float(swings);
    const int turn = int(swung);
    const float share = Between(Extreme(turn), Extreme(turn + 1), ApplyEase(Ease::OutQuad, swung - float(turn)));
    node->SetLocalScale(rest + punch * share);
}

float Punch::Extreme(int turn) const {
    if (turn == 0 || turn >= swings) return 0;
    // With 4 swings and elasticity 0.5, turns 0 to 4 give 0, 1, -0.375, 0.5 and 0.
    const float strength = 1 - float(turn - 1) / float(swings);
    return turn % 2 == 1 ? strength : -strength * elasticity;
}

void AnchoredY::Begin() { from = rect->AnchoredPosition().y; }

void AnchoredY::Apply(float t) const { rect->SetAnchoredPosition({rect->AnchoredPosition().x, Between(from, to, t)}); }

void MaterialFloat::Begin() {
    if (const Material* worn = material.Get()) from = worn->GetFloat(property);
}

void MaterialFloat::Apply(float t) const {
    if (Material* worn = material.Get()) worn->SetFloat(property, Between(from, to, t));
}

void MaterialColor::Begin() {
    if (const Material* worn = material.Get()) from = worn->GetColor(property);
}

void MaterialColor::Apply(float t) const {
    if (Material* worn = material.Get()) worn->SetColor(property, Between(from, to, t));
}

}  // namespace Motions
