#pragma once

#include <vector>

#include "content/templates/TrackRules.h"
#include "game/data/Structs.h"

class JsonReader;

// The rows of gates.json, one for every gate type.
std::vector<GatePositionData> ReadGateTable(JsonReader& json);

// The template that builds the groups of that type.
TrackRules::GateTemplate TemplateOf(GateType type);
