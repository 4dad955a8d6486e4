/*
 * Swaps a renderer to a glowing material, flares it up, and takes its opacity and glow down to 0
 * together over kSeconds.
 */
#include "game/gates/GateFade.h"

#include "platform/tween/Tweens.h"

namespace {
constexpr float kFlare = 10;
}  // namespace

void GateFade::Start(Renderer& renderer, const Material& glowing) {
    const MaterialInstance material = renderer.SetMaterial(glowing);
    material->SetFloat("_Fade", 1);
    material->SetFloat("_EmissionIntensity", kFlare);
    Tweens::MaterialFloat(material, "_Fade", 0, kSeconds);
    Tweens::MaterialFloat(material, "_EmissionIntensity", 0, kSeconds);
}
