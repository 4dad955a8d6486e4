#pragma once

#include "platform/core/Component.h"

// The end of a level.
class LandMark final : public Component {
public:
    static constexpr float kSecondsToWin = 2.3f;

    // Only the first call counts.
    void ConquerLandMark();
    void LevelWin();

private:
    bool ConquerOnce = false;
};
