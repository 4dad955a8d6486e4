#pragma once

#include <vector>

#include "platform/core/Object.h"

class GateSystem;
struct Tuning;

// The groups of one, two and three panels. `tripleScale` is the panel scale that spans a group of three.
std::vector<Ref<GateSystem>> CreateGateTemplates(const Tuning& tuning, float tripleScale);
