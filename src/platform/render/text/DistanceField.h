#pragma once

#include <vector>

#include "platform/core/Math.h"

// Signed distances from the texels of a small grid to closed outlines, y up. An edge visits only the texels within
// reach of it, so a glyph takes a fraction of a millisecond.
class DistanceField {
public:
    // Distances stop growing at `reachInTexels`.
    void Reset(int columns, int rows, float reachInTexels);

    // The pen's moves, in texels. Each outline must end where it began.
    void MoveTo(Vec2 point) { pen = point; }
    void LineTo(Vec2 point);
    void CurveTo(Vec2 control, Vec2 point);
    void CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point);

    // Calls `visit(column, row, distance)` for every texel. The distance is a share of the reach, positive inside.
    template <class Visit>
    void ForEachTexel(Visit visit) const {
        for (int row = 0; row < height; ++row) {
            int winding = 0;
            for (int column = 0; column < width; ++column) {
                const Texel& texel = texels[row * width + column];
                winding += texel.crossings;
                visit(column, row, std::sqrt(texel.squaredDistance) / (winding != 0 ? reach : -reach));
            }
        }
    }

private:
    struct Texel {
        float squaredDistance;
        // Edges that pass between this texel's centre and its left neighbour's: +1 going up, -1 going down.
        int crossings;
    };

    void MeasureEdge(Vec2 from, Vec2 to);
    void CountCrossings(Vec2 from, Vec2 to);

    int width = 0, height = 0;
    float reach = 1;
    Vec2 pen{0, 0};
    std::vector<Texel> texels;
};
