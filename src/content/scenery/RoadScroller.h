#pragma once

#include <vector>

#include "platform/core/Component.h"

class Level;
class MeshRenderer;

// Carries a loop of stretches past the squad, in step with the gates and obstacles of the level in play. A stretch that
// has gone by goes back to the far end and fades in there. The roadside ends where the landmark's grounds begin.
class RoadScroller final : public Component {
public:
    struct Stretch {
        Ref<MeshRenderer> road, roadside;
    };

    void OnEnable() override;
    void LateUpdate() override;

    std::vector<Stretch> stretches;

private:
    void Follow(const Level& level);
    void PlaceStretches(float landmarkZ) const;

    float travelled = 0;  // Within the loop.
    float lastTrackZ = 0;
};
