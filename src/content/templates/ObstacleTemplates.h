#pragma once

#include <vector>

#include "platform/core/Object.h"

class Hurdle;

// The three barrels, the tower and the prize crate.
std::vector<Ref<Hurdle>> CreateObstacleTemplates();
