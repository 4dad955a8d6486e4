#pragma once

#include <string>

#include "platform/render/ParticleSystem.h"

// A particle system on a new child of `parent`, each particle of a colour between the two, fading out late in its life.
ParticleSystem& AddParticles(Node& parent, std::string name, Vec3 position, const ParticleEffect& effect,
                             Color first = kWhite, Color second = kWhite);

// The same, playing whenever `parent` is activated.
ParticleSystem& AddBurst(Node& parent, std::string name, Vec3 position, const ParticleEffect& effect,
                         Color first = kWhite, Color second = kWhite);
