#pragma once

#include "platform/render/Material.h"

// The materials that the game swaps onto the models. Colours are in the meshes, so one normal look serves them all.
namespace Materials {

// Enemies, monsters, posts and obstacles at rest.
inline Material Normal() { return {}; }
// An enemy or a monster that is hit or dying; the game sets its glow and its fade.
inline Material EnemyHit() { return {}; }
// A post of a gate group that has been crossed.
inline Material PostFade() { return {}; }
// An obstacle under fire. It is worn for as long as the fire lasts, so it only brightens.
inline Material ObstacleHit() { return {.emissionIntensity = 0.3f}; }

inline Material GatePanel() { return {.shader = Shader::Find("Unlit")}; }
// The game greys a panel that is hit; this makes a thin white veil of that.
inline Material GatePanelHit() { return {.shader = Shader::Find("Unlit"), .baseColor = {1.6f, 1.6f, 1.6f, 0.4f}}; }

}  // namespace Materials
