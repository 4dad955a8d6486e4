#pragma once

#include "platform/core/Component.h"

// Draws a landmark's model nearer than its parent is, so that the goal of a long level is more than a speck at the
// start. From the spawn line on, it is where it stands on the road.
class LandmarkPerspective final : public Component {
public:
    // Where `place` stands on the road as that is drawn. In a level with movers the road outruns the landmark's own
    // mover, so what is left of the way is longer by as much.
    static float RoadZ(const Node& place);

    void LateUpdate() override;
};
