/*
 * Reads a formation's fields and works out where its copies stand, centred on x. Bad input is
 * refused with its field's name, and counts fall back to 1 so that later checks have something
 * sensible to work with.
 */
#include "content/data/Formation.h"

#include <fmt/core.h>

#include "content/templates/TrackRules.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr int kMostColumns = 12;
constexpr int kMostRows = 30;
constexpr float kLeastSpacing = 0.5f;
constexpr float kMostSpacing = 10;

bool IsUsableSpacing(Vec2 spacing) {
    return std::min(spacing.x, spacing.y) >= kLeastSpacing && std::max(spacing.x, spacing.y) <= kMostSpacing;
}

}  // namespace

std::vector<Vec3> Formation::Places() const {
    std::vector<Vec3> places;
    places.reserve(Count());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Three columns 0.9 apart stand at -0.9, 0 and 0.9 from the middle; in a wedge the
            // outer two are also set back by 0.9.
            const float fromMiddle = float(column) * spacing.x - HalfWidth();
            const float setBack = shape == FormationShape::Wedge ? std::abs(fromMiddle) : 0;
            places.emplace_back(x + fromMiddle, 0, float(row) * spacing.y + setBack);
        }
    }
    return places;
}

void Read(JsonReader& json, Formation& formation) {
    json.Optional("x", formation.x);
    json.Optional("shape", formation.shape);
    // A refused count would only set off more complaints, about the width and the size of the level.
    if (!json.Optional("columns", formation.columns, 1, kMostColumns)) formation.columns = 1;
    if (!json.Optional("rows", formation.rows, 1, kMostRows)) formation.rows = 1;

    // The road check is skipped after a bad spacing, which would make the width meaningless.
    // Twelve columns 0.9 apart reach 4.95 to either side of x.
    if (json.Optional("spacing", formation.spacing) && !IsUsableSpacing(formation.spacing)) {
        json.Refuse("spacing", fmt::format("must be two numbers from {} to {}", kLeastSpacing, kMostSpacing));
    } else if (std::abs(formation.x) + formation.HalfWidth() > TrackRules::kRoadHalfWidth) {
        json.Refuse("x", "puts part of the formation off the road");
    }
}
