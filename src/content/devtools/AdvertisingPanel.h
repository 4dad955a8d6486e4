#pragma once

#include "platform/core/Math.h"

class Node;

inline constexpr Vec2 kAdvertisingPanelSize{940, 400};

// Fills a rectangle of that size with the testers' advertising controls.
void AddAdvertisingPanel(Node& slot);
