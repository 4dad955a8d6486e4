#pragma once

#include "platform/physics/Collider.h"

Collider& AddCollider(Node& node, Layer layer);
// An upright capsule and a box, both standing on the node.
Collider& AddBody(Node& node, Layer layer, float radius, float height);
Collider& AddBox(Node& node, Layer layer, Vec3 size, float centreZ = 0);
