#pragma once

class Renderer;
struct Material;

// How a crossed gate group goes: its panels and posts flare up and fade away.
namespace GateFade {

inline constexpr float kSeconds = 0.6f;

void Start(Renderer& renderer, const Material& glowing);

}  // namespace GateFade
