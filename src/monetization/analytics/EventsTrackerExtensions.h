#pragma once

#include "platform/core/Component.h"

// The place for events of a single game that do not belong in the EventsTracker. This game has none.
class EventsTrackerExtensions final : public Component {
public:
    void Start() override {}
    void Update() override {}
};
