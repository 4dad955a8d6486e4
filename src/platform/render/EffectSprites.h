#pragma once

#include "platform/render/ParticleEffect.h"
#include "platform/render/Sprite.h"

// The white pictures that the platform's own effects are tinted from.
namespace EffectSprites {

// A Solid has no picture of its own; on a canvas it is a puff.
const Sprite& ForParticle(ParticleEffect::Shape shape);
const Sprite& Shadow();
// A comet with its head at the top.
const Sprite& Tracer();
// A disc, whose halves are the ends of a bar.
const Sprite& Disc();

}  // namespace EffectSprites
