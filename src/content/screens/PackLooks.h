#pragma once

#include <array>

#include "content/art/Frames.h"
#include "content/screens/kit/Place.h"
#include "game/data/Enums.h"

class Node;

// How a one-time pack is shown, in the shop and as an offer.
struct PackLook {
    PackType type;
    const char* title;
    const Sprite* picture;
    Hue hue;
    int diamonds;
};

// In the order that the offers' manager expects.
extern const std::array<PackLook, 3> kPackLooks;

// A row of what the pack grants, each with its icon.
void AddPackContents(Node& parent, const PackLook& pack, const Place& place);
