#pragma once

#include "platform/render/Sprite.h"

// Two for each environment, in EnvType order: its landmark by day and at dusk.
inline constexpr int kLevelIconCount = 12;

namespace Art {

const Sprite& LevelIcon(int index);

}  // namespace Art
