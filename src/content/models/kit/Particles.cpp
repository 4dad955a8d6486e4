/*
 * Builds particle systems on new child nodes: one function sets the start colours and the fade,
 * and the other calls it and then marks the result to play when enabled.
 */
#include "content/models/kit/Particles.h"

#include "platform/core/Node.h"

ParticleSystem& AddParticles(Node& parent, std::string name, Vec3 position, const ParticleEffect& effect, Color first,
                             Color second) {
    ParticleSystem& particles = parent.AddChild(std::move(name), position).Add<ParticleSystem>(effect);
    particles.SetStartColor(first, second);
    // Solid particles get no fade and so keep their colour.
    if (effect.shape != ParticleEffect::Shape::Solid) {
        particles.SetColorOverLifetime({kWhite, kWhite, kWhite.WithAlpha(0)});
    }
    return particles;
}

ParticleSystem& AddBurst(Node& parent, std::string name, Vec3 position, const ParticleEffect& effect, Color first,
                         Color second) {
    ParticleSystem& particles = AddParticles(parent, std::move(name), position, effect, first, second);
    particles.playsOnEnable = true;
    return particles;
}
