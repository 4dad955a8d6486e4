#pragma once

#include <glm/common.hpp>

#include "platform/core/Math.h"

// Curves that the animations of the models and the screens are made of. `t` runs from 0 to 1.

// Swings between -1 and 1, once per unit of `t`.
inline float Wave(float t) { return std::sin(2 * kPi * t); }
// From 0 up to 1 and back, and 0 before and after.
inline float Arch(float t) { return std::sin(kPi * Clamp01(t)); }
// Eases from 0 at `from` to 1 at `to`.
inline float Ramp(float t, float from, float to) { return glm::smoothstep(from, to, t); }
// A struck spring: one large swing up to about 1, and a small one back.
inline float Wobble(float t) { return 1.6f * Wave(t) * (1 - t) * (1 - t); }

// Wider and lower by `amount`; negative stretches.
inline Vec3 Squash(float amount) { return {1 + amount, 1 - amount, 1 + amount}; }
