#include "platform/physics/Grid.h"

#include <numeric>

namespace {
// Finer cells than this cost more in rows walked than they save in volumes skipped.
constexpr float kSmallestCell = 0.5f;
}  // namespace

Grid::Axis Grid::Axis::Spanning(float from, float to, float cellSize, std::size_t mostCells) {
    const float cells = std::max(1.0f, std::min(std::ceil((to - from) / cellSize), float(mostCells)));
    return {.origin = from, .cellsPerUnit = to > from ? cells / (to - from) : 0, .count = int(cells)};
}

void Grid::Build(std::span<const Volume> volumes, const Bounds& area) {
    const Vec3 size = area.max - area.min;
    const float cellSize = std::max(kSmallestCell, std::sqrt(size.x * size.z / float(volumes.size())));
    columns = Axis::Spanning(area.min.x, area.max.x, cellSize, volumes.size());
    rows = Axis::Spanning(area.min.z, area.max.z, cellSize, volumes.size());

    // A counting sort: each cell's entry holds its count, then its end, and once it is filled from the back its start.
    cellStarts.clear();
    cellStarts.resize(columns.count * rows.count + 1);
    reach = kZero;
    for (const Volume& volume : volumes) {
        ++cellStarts[CellOf(volume)];
        reach = glm::max(reach, volume.Reach());
    }
    std::partial_sum(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    filed.resize(volumes.size());
    for (std::uint32_t i = volumes.size(); i-- > 0;) filed[--cellStarts[CellOf(volumes[i])]] = i;
}
