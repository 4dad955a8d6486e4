/*
 * Tints a burst from one set of colour data, shows it and returns it to the pool once vfxTimer
 * expires.
 */
#include "game/squad/HitVfx.h"

#include "game/data/Structs.h"
#include "game/pooling/PoolingManager.h"
#include "platform/render/ParticleSystem.h"

void HitVfx::SetColors(const VfxColorData& colorData) {
    for (std::size_t i = 0; i < particleSingleColor.size(); ++i) {
        particleSingleColor[i]->SetStartColor(colorData.explosionColor1);
        particleSingleColor[i]->SetColorOverLifetime(colorData.gradients.at(i));
    }
    doubleColor->SetStartColor(kWhite, colorData.explisionColor2);
    // With as many gradients as single-colour systems, the last of those shares this one.
    doubleColor->SetColorOverLifetime(colorData.gradients.back());
}

void HitVfx::Explode() { Show(); }

void HitVfx::FrameUpdate() {
    if (Expires(vfxTimer)) PoolingManager::instance->AssignHitVfxBackToPool(*this);
}
