#pragma once

#include "platform/render/Sprite.h"

// The larger pictures.
namespace Art {

// The game's badge, over its name.
extern const Sprite kEmblem;
extern const Sprite kBeatenSoldier;
// A squad firing up a road. Its horizon is its top edge, and it is clear beside the road.
extern const Sprite kRoad;
// For along a horizon.
extern const Sprite kHills;
extern const Sprite kCloud;

}  // namespace Art
