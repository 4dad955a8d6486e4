#pragma once

#include "platform/core/Math.h"

class Node;
class WorldBar;
class WorldLabel;

// A white, outlined number that shrinks to fit `width`. `size` is its em.
WorldLabel& AddNumberLabel(Node& node, float size, float width);
WorldBar& AddHealthBar(Node& node, Vec2 size);
