/*
 * Reads and checks the gate table, and maps each gate type to the template that builds it.
 */
#include "content/data/GateTable.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/models/GateModel.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr double kLeastWidth = 0.5;
constexpr double kLeastScale = 0.1;
// At this scale a panel is exactly as wide as the whole road.
constexpr double kMostScale = 2 * TrackRules::kRoadHalfWidth / GatePanelModel::kWidth;

}  // namespace

static void Read(JsonReader& json, GatePositionData& row) {
    json.Required("type", row.type);
    json.Required("width", row.width, kLeastWidth, TrackRules::kRoadHalfWidth);
    json.Required("maxScale", row.maxScale, kLeastScale, kMostScale);
}

std::vector<GatePositionData> ReadGateTable(JsonReader& json) {
    std::vector<GatePositionData> rows;
    if (!json.Required("gatePositioningData", rows)) return rows;
    for (const Enumerator& type : kEnumerators<GateType>) {
        // A count other than 1 catches both a missing type and a duplicate one.
        if (std::ranges::count(rows, GateType(type.value), &GatePositionData::type) != 1) {
            json.Refuse("gatePositioningData", fmt::format("must hold one row for {}", type.name));
        }
    }
    return rows;
}

TrackRules::GateTemplate TemplateOf(GateType type) {
    switch (type) {
        case GateType::Gate_3: return TrackRules::kTripleGate;
        case GateType::Gate_2:
        case GateType::lane2_Gate2: return TrackRules::kDoubleGate;
        // A gate type added without a case of its own gets the single gate.
        default: return TrackRules::kSingleGate;
    }
}
