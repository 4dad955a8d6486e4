#pragma once

#include <vector>

#include "game/squad/TimedEffect.h"

class ParticleSystem;
struct VfxColorData;

// The burst where a bullet hits, in the colours of a weapon tier.
class HitVfx final : public TimedEffect {
public:
    // Needs a gradient for each of `particleSingleColor`.
    void SetColors(const VfxColorData& colorData);
    void Explode();
    void FrameUpdate() override;

    // The weapon level whose colours it wears.
    int level = 0;
    float vfxTimer = 1;
    std::vector<Ref<ParticleSystem>> particleSingleColor;
    Ref<ParticleSystem> doubleColor;
};
