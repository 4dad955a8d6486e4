#pragma once

#include <optional>

#include "platform/core/Input.h"

union SDL_Event;

// What a window event means to the game, if anything. SDL reports the first finger as a mouse, in window points from
// the top left; on a dense display there are more screen pixels than points.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event, Vec2 windowPoints, Vec2 screenPixels);
