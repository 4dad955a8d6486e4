#pragma once

#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"

class SpriteRenderer;
class UiRect;
class WorldLabel;

// The first argument is the tween's target: it dies with it, and KillAll finds it by it. A tween reads its start value
// when it first moves, and goes on while its target is inactive. Making one allocates nothing once the pool is warm,
// provided that its callbacks capture no more than two pointers.
namespace Tweens {

enum class Axis { X, Y, Z };

Tween Move(Node& node, Vec3 position, float seconds);
Tween MoveLocal(Node& node, Axis axis, float to, float seconds);
// To a world position, in `jumps` arcs that are `power` high, at an even pace.
Tween Jump(Node& node, Vec3 position, float power, int jumps, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
// Out by `punch` and back, swinging `vibrato` times a second; `elasticity` is how far it swings past the start.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity);
// The target is the rectangle's node.
Tween MoveAnchoredY(UiRect& rect, float to, float seconds);

// The alpha of the colour.
Tween Fade(SpriteRenderer& sprite, float alpha, float seconds);
Tween Fade(WorldLabel& label, float alpha, float seconds);
// The target is the renderer. Once that has another material, the tween runs on without effect.
Tween MaterialFloat(const MaterialInstance& material, PropertyId property, float to, float seconds);
Tween MaterialColor(const MaterialInstance& material, PropertyId property, Color to, float seconds);

Tween FloatValue(Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween ColorValue(Object& owner, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
Tween DelayedCall(Object& owner, float seconds, std::function<void()> callback);
Tween Sequence(Object& owner);

void KillAll(const Object& target);

// For the engine, each frame.
void AdvanceAll();

}  // namespace Tweens
