#pragma once

#include <vector>

#include "platform/core/Math.h"

class JsonReader;

// A wedge points at the squad: each column stands as far back as it stands from the middle.
enum class FormationShape { Block, Wedge };

// Where the copies of one track object stand. The first row is the nearest to the squad.
struct Formation {
    int Count() const { return columns * rows; }
    float HalfWidth() const { return float(columns - 1) * spacing.x / 2; }
    // Relative to the spawner, row by row.
    std::vector<Vec3> Places() const;

    // Of its middle.
    float x = 0;
    int columns = 1;
    int rows = 1;
    // Between columns, and between rows.
    Vec2 spacing{0.9f, 1.1f};
    FormationShape shape = FormationShape::Block;
};

// Its fields stand among those of its spawner.
void Read(JsonReader& json, Formation& formation);
