#pragma once

#include <string>

#include "platform/core/Component.h"

// A marker on the track that reports a wave as crossed when the squad meets it.
class EventTrigger final : public Component {
public:
    void TriggerEvent();

    int waveIndex = 0;
    std::string obstacleDetail;
};
