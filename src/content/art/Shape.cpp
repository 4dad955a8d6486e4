/*
 * Describes shapes as a signed distance, negative inside and positive outside, together with
 * bounds. The basic shapes compute a distance themselves, while the operators and the methods that
 * change a shape wrap the functions of their operands in a new one. Painter visits only the pixels
 * near the bounds, so these may be too large but must not be too small. Thickness and rounding
 * come from Grown, which simply subtracts from the distance.
 */
#include "content/art/Shape.h"

#include <limits>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

namespace {

constexpr float kFar = std::numeric_limits<float>::max();

Rect BoundsOf(const std::vector<Vec2>& points) {
    // Starts inside out, so that the first point sets both corners.
    Rect bounds{Vec2(kFar), Vec2(-kFar)};
    for (const Vec2& point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// Compares squared distances and takes one root at the end. A path needs at least two points,
// since a single one makes no segment.
float DistanceToPath(const std::vector<Vec2>& path, Vec2 point) {
    float nearest = kFar;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 segment = path[i] - path[i - 1];
        const Vec2 toPoint = point - path[i - 1];
        const float along = glm::dot(toPoint, segment);
        // The test also catches a segment of no length, where `along` is 0 and the division would
        // be 0 / 0. Symmetric makes such segments when a corner lies on the axis.
        const Vec2 gap = along <= 0 ? toPoint : toPoint - segment * Clamp01(along / glm::dot(segment, segment));
        nearest = std::min(nearest, glm::dot(gap, gap));
    }
    return std::sqrt(nearest);
}

// A ray from a point inside crosses the outline an odd number of times.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1], b = outline[i];
        // Counting one end of an edge and not the other makes a ray through a corner cross once
        // where the outline passes on. It also skips level edges, so the division below is never
        // by zero.
        if ((a.y > point.y) == (b.y > point.y)) continue;
        if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

// The upright box around the turned corners, which can be larger than the turned shape needs.
Rect Turn(const Rect& box, Vec2 heading) {
    return BoundsOf({Turn(box.min, heading), Turn(Vec2(box.min.x, box.max.y), heading), Turn(box.max, heading),
                     Turn(Vec2(box.max.x, box.min.y), heading)});
}

Shape Shape::Circle(Vec2 centre, float radius) {
    return {{centre - radius, centre + radius}, [=](Vec2 p) { return glm::length(p - centre) - radius; }};
}

// The ellipse's equation divided by its slope: close to the true distance near the edge, where it matters.
Shape Shape::Ellipse(Vec2 centre, Vec2 radii) {
    return {{centre - radii, centre + radii}, [=](Vec2 p) {
                const Vec2 onUnitCircle = (p - centre) / radii;
                const float reach = glm::length(onUnitCircle);
                // At the very centre the slope is zero and the quotient undefined, so the smaller
                // radius stands in. For a circle the formula gives the exact distance.
                return reach > 0 ? (reach - 1) * reach / glm::length(onUnitCircle / radii)
                                 : -std::min(radii.x, radii.y);
            }};
}

Shape Shape::Box(Vec2 centre, Vec2 size, float cornerRadius) {
    // The core is smaller by the radius and Grown adds it back: a side of 20 with a radius of 3
    // has a core of 7 to each side, and 7 + 3 = 10. The radius must not exceed half the shorter
    // side.
    const Vec2 core = size / 2.0f - cornerRadius;
    const Shape sharp{{centre - core, centre + core}, [=](Vec2 p) {
                          const Vec2 beyond = glm::abs(p - centre) - core;
                          return beyond.x > 0 && beyond.y > 0 ? glm::length(beyond) : std::max(beyond.x, beyond.y);
                      }};
    return sharp.Grown(cornerRadius);
}

Shape Shape::Polygon(std::vector<Vec2> corners) {
    // The outline is walked in pairs of neighbouring corners, so the first is repeated to close
    // it. There must be at least one corner.
    corners.push_back(corners.front());
    return {BoundsOf(corners),
            [corners](Vec2 p) { return DistanceToPath(corners, p) * (Encloses(corners, p) ? -1 : 1); }};
}

Shape Shape::Symmetric(std::vector<Vec2> rightHalf) {
    std::vector<Vec2> corners = rightHalf;
    // Backwards, so that the outline returns up the left side to where it began and does not cross
    // itself.
    for (auto corner = rightHalf.rbegin(); corner != rightHalf.rend(); ++corner) {
        corners.emplace_back(-corner->x, corner->y);
    }
    return Polygon(std::move(corners));
}

Shape Shape::Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up and alternates between the radii: five points make ten corners, 36
        // degrees apart.
        corners.push_back(Heading(90 + 180.0f * float(i) / float(points)) * (i % 2 ? innerRadius : outerRadius));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Stroke(std::vector<Vec2> path, float width) {
    // The distance to a bare line, grown by half the width, gives round ends and joints.
    return Shape{BoundsOf(path), [path](Vec2 p) { return DistanceToPath(path, p); }}.Grown(width / 2);
}

Shape Shape::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    const Vec2 middle = Heading((fromDegrees + toDegrees) / 2);
    // The cosine of half the span. Comparing cosines avoids working with angles that wrap round,
    // and it holds beyond a half circle too: a span of 275 gives about -0.74.
    const float leastAlignment = Heading((toDegrees - fromDegrees) / 2).x;
    const Vec2 start = Heading(fromDegrees) * radius, end = Heading(toDegrees) * radius;
    const Shape line{{centre - radius, centre + radius}, [=](Vec2 p) {
                         // `start` and `end` are relative to the centre, so the point must be as
                         // well.
                         p -= centre;
                         const float reach = glm::length(p);
                         if (glm::dot(p, middle) >= leastAlignment * reach) return std::abs(reach - radius);
                         return std::min(glm::distance(p, start), glm::distance(p, end));
                     }};
    return line.Grown(width / 2);
}

Shape Shape::Grown(float margin) const {
    // Copies the distance function and does not refer to this shape, which is often a temporary in
    // a chain of calls.
    return {{bounds.min - margin, bounds.max + margin}, [to = distance, margin](Vec2 p) { return to(p) - margin; }};
}

Shape Shape::Rim(float width) const {
    // Dropping the sign makes the edge itself the nearest place, so the rim lies half inside the
    // old edge and half outside.
    return Shape{bounds, [to = distance](Vec2 p) { return std::abs(to(p)); }}.Grown(width / 2);
}

Shape Shape::Moved(Vec2 offset) const {
    // The shape stays as it is and the point is moved back to meet it; Turned works the same way.
    return {{bounds.min + offset, bounds.max + offset}, [to = distance, offset](Vec2 p) { return to(p - offset); }};
}

Shape Shape::Turned(float degrees) const {
    const Vec2 heading = Heading(degrees);
    return {Turn(bounds, heading), [to = distance, heading](Vec2 p) { return to(TurnBack(p, heading)); }};
}

Shape Shape::Mirrored() const {
    // The left side is folded onto the right, so a part of the shape left of the axis is lost. The
    // bounds likewise take their width from the right edge alone.
    return {{{-bounds.max.x, bounds.min.y}, bounds.max}, [to = distance](Vec2 p) { return to({std::abs(p.x), p.y}); }};
}

Shape operator|(const Shape& a, const Shape& b) {
    return {{glm::min(a.bounds.min, b.bounds.min), glm::max(a.bounds.max, b.bounds.max)},
            [a, b](Vec2 p) { return std::min(a.distance(p), b.distance(p)); }};
}

Shape operator&(const Shape& a, const Shape& b) {
    return {{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)},
            [a, b](Vec2 p) { return std::max(a.distance(p), b.distance(p)); }};
}

Shape operator-(const Shape& a, const Shape& b) {
    // Negating the distance swaps the inside and outside of `b`. Cutting adds nothing, so the
    // bounds of `a` still hold.
    return {a.bounds, [a, b](Vec2 p) { return std::max(a.distance(p), -b.distance(p)); }};
}
