#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Volume.h"

// A uniform grid over the ground plane that finds the volumes near a box. Each volume is filed once, under the cell of
// its centre, and a search is widened by the reach of the largest. There is about one cell for each volume, so building
// takes linear time and a search looks at a handful, however far they are spread.
class Grid {
public:
    // `area` holds all the volumes.
    void Build(std::span<const Volume> volumes, const Bounds& area);

    // Calls `visit` with the index of every volume that may touch the box, for as long as it answers true.
    template <class Visit>
    void ForEachNear(const Bounds& box, Visit visit) const {
        const int firstColumn = columns.CellAt(box.min.x - reach.x);
        const int lastColumn = columns.CellAt(box.max.x + reach.x);
        const int lastRow = rows.CellAt(box.max.z + reach.z);
        for (int row = rows.CellAt(box.min.z - reach.z); row <= lastRow; ++row) {
            // The cells of a row follow each other, and so do their volumes.
            const std::uint32_t* starts = &cellStarts[row * columns.count];
            for (std::uint32_t i = starts[firstColumn], end = starts[lastColumn + 1]; i < end; ++i) {
                if (!visit(filed[i])) return;
            }
        }
    }

private:
    struct Axis {
        static Axis Spanning(float from, float to, float cellSize, std::size_t mostCells);

        // What lies beyond an end, or is not a number, falls into an end cell.
        int CellAt(float position) const {
            return int(std::min(float(count - 1), std::max(0.0f, (position - origin) * cellsPerUnit)));
        }

        float origin = 0;
        float cellsPerUnit = 0;
        int count = 1;
    };

    int CellOf(const Volume& volume) const {
        return rows.CellAt(volume.centre.z) * columns.count + columns.CellAt(volume.centre.x);
    }

    Axis columns, rows;
    Vec3 reach = kZero;
    std::vector<std::uint32_t> filed;       // Indices of volumes, cell after cell.
    std::vector<std::uint32_t> cellStarts;  // Into `filed`, with one more for the end of the last cell.
};
