/*
 * Builds tweens by pairing a target object with a motion and handing both to the current
 * TweenPool. The node, sprite, label and value functions go through Make; the two material
 * functions go through MakeOnWearer, which first looks up the renderer that is to be the target.
 * KillAll and AdvanceAll pass on to the current pool as well, so nothing is stored here.
 */
#include "platform/tween/Tweens.h"

#include "platform/core/Node.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldLabel.h"
#include "platform/tween/TweenPool.h"
#include "platform/ui/UiRect.h"

namespace {

constexpr int kOutAndBack = 2;

Tween Make(Object& target, Motion motion, float seconds) {
    return TweenPool::Current().Make(target, std::move(motion), seconds);
}

// Without a renderer there is no object to tie the tween to, so the caller gets a default Tween
// and the pool is left alone.
Tween MakeOnWearer(const MaterialInstance& material, Motion motion, float seconds) {
    Renderer* wearer = material.GetRenderer();
    return wearer ? Make(*wearer, std::move(motion), seconds) : Tween();
}

}  // namespace

namespace Tweens {

Tween Move(Node& node, Vec3 position, float seconds) { return Make(node, Motions::Position{&node, position}, seconds); }

Tween MoveLocal(Node& node, Axis axis, float to, float seconds) {
    return Make(node, Motions::LocalAxis{&node, int(axis), to}, seconds);
}

Tween Jump(Node& node, Vec3 position, float power, int jumps, float seconds) {
    // Uses the same motion as Move, which leaves the power and the jumps at their defaults.
    return Make(node, Motions::Position{&node, position, power, jumps}, seconds).SetEase(Ease::Linear);
}

Tween Scale(Node& node, Vec3 to, float seconds) { return Make(node, Motions::Scale{&node, to}, seconds); }

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // The cast drops the fraction, and a short punch is raised to 2 swings, one out and one back.
    // A vibrato of 10 gives 5 swings over 0.5 seconds, but over 0.1 seconds it gives 1, which
    // becomes 2.
    const int swings = std::max(int(float(vibrato) * seconds), kOutAndBack);
    // Each swing is eased by itself.
    return Make(node, Motions::Punch{&node, punch, swings, elasticity}, seconds).SetEase(Ease::Linear);
}

Tween MoveAnchoredY(UiRect& rect, float to, float seconds) {
    return Make(rect.GetNode(), Motions::AnchoredY{&rect, to}, seconds);
}

Tween Fade(SpriteRenderer& sprite, float alpha, float seconds) {
    // The motion points into the sprite, so the sprite has to be the target too: the tween then
    // ends with it.
    return Make(sprite, Motions::Alpha{&sprite.color, alpha}, seconds);
}

Tween Fade(WorldLabel& label, float alpha, float seconds) {
    return Make(label, Motions::Alpha{&label.color, alpha}, seconds);
}

Tween MaterialFloat(const MaterialInstance& material, PropertyId property, float to, float seconds) {
    return MakeOnWearer(material, Motions::MaterialFloat{material, property, to}, seconds);
}

Tween MaterialColor(const MaterialInstance& material, PropertyId property, Color to, float seconds) {
    return MakeOnWearer(material, Motions::MaterialColor{material, property, to}, seconds);
}

Tween FloatValue(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    // The callbacks may use the owner, since the tween dies with it. Anything else they refer to
    // must outlive the tween.
    return Make(owner, Motions::Value<float>{std::move(get), std::move(set), to}, seconds);
}

Tween ColorValue(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return Make(owner, Motions::Value<Color>{std::move(get), std::move(set), to}, seconds);
}

Tween DelayedCall(Object& owner, float seconds, std::function<void()> callback) {
    // The wait is a tween that moves nothing, so KillAll on the owner finds it like any other.
    return Make(owner, Motions::None{}, seconds).OnComplete(std::move(callback));
}

Tween Sequence(Object& owner) { return Make(owner, Motions::None{}, 0); }

void KillAll(const Object& target) { TweenPool::Current().KillAll(target); }

void AdvanceAll() { TweenPool::Current().AdvanceAll(); }

}  // namespace Tweens
