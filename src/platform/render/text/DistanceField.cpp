/*
 * Builds two separate records for each texel: the squared distance to the nearest edge, and the
 * signed count of edges that cross its row just before it. LineTo feeds both, and curves are
 * flattened into calls to it. Reset must come first, since it sizes the grid and sets the distance
 * that edges can only lower.
 */
#include "platform/render/text/DistanceField.h"

namespace {
// How far the lines that stand for a curve may stray from it, in texels.
constexpr float kFlatness = 0.04f;

// The first texel whose centre is at or beyond `position`.
int FirstTexelFrom(float position, int count) { return std::clamp(int(std::ceil(position - 0.5f)), 0, count); }
}  // namespace

void DistanceField::Reset(int columns, int rows, float reachInTexels) {
    width = columns;
    height = rows;
    reach = reachInTexels;
    texels.assign(std::size_t(width) * height, {reach * reach, 0});
}

void DistanceField::LineTo(Vec2 point) {
    // An edge without length would make MeasureEdge divide by zero.
    if (point == pen) return;
    MeasureEdge(pen, point);
    CountCrossings(pen, point);
    pen = point;
}

void DistanceField::CurveTo(Vec2 control, Vec2 point) {
    // A quadratic is exactly the cubic whose controls lie two thirds of the way from each end to
    // its single control.
    CurveTo(Lerp(pen, control, 2.0f / 3), Lerp(point, control, 2.0f / 3), point);
}

void DistanceField::CurveTo(Vec2 firstControl, Vec2 secondControl, Vec2 point) {
    const Vec2 start = pen;
    const float bend = std::max(glm::length(start - 2.0f * firstControl + secondControl),
                                glm::length(firstControl - 2.0f * secondControl + point));
    // The error falls with the square of the step count. A bend of 3 texels gives sqrt(56.25) =
    // 7.5, so 8 steps; a bend of 0 leaves just the closing LineTo.
    const int steps = int(std::ceil(std::sqrt(0.75f * bend / kFlatness)));
    for (int step = 1; step < steps; ++step) {
        const float t = float(step) / float(steps), u = 1 - t;
        LineTo(u * u * u * start + 3 * u * u * t * firstControl + 3 * u * t * t * secondControl + t * t * t * point);
    }
    LineTo(point);
}

void DistanceField::MeasureEdge(Vec2 from, Vec2 to) {
    const Vec2 low = glm::min(from, to) - reach, high = glm::max(from, to) + reach;
    const Vec2 edge = to - from;
    const Vec2 toShare = edge / glm::dot(edge, edge);
    const int firstColumn = FirstTexelFrom(low.x, width), endColumn = FirstTexelFrom(high.x, width);
    for (int row = FirstTexelFrom(low.y, height), endRow = FirstTexelFrom(high.y, height); row < endRow; ++row) {
        for (int column = firstColumn; column < endColumn; ++column) {
            const Vec2 offset = Vec2(column, row) + 0.5f - from;
            const Vec2 away = offset - edge * Clamp01(glm::dot(offset, toShare));
            float& nearest = texels[row * width + column].squaredDistance;
            nearest = std::min(nearest, glm::dot(away, away));
        }
    }
}

void DistanceField::CountCrossings(Vec2 from, Vec2 to) {
    // Rows are taken by their centres from a half-open range, so a corner shared by two edges is
    // not counted twice, and a level edge has no rows and never reaches InverseLerp.
    const int endRow = FirstTexelFrom(std::max(from.y, to.y), height);
    for (int row = FirstTexelFrom(std::min(from.y, to.y), height); row < endRow; ++row) {
        const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, float(row) + 0.5f));
        const int column = FirstTexelFrom(x, width);
        if (column < width) texels[row * width + column].crossings += to.y > from.y ? 1 : -1;
    }
}
