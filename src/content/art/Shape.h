#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

// A flat figure, y up, known by the distance from any point to its edge: negative inside, positive outside.
struct Shape {
    static Shape Circle(Vec2 centre, float radius);
    static Shape Ellipse(Vec2 centre, Vec2 radii);
    static Shape Box(Vec2 centre, Vec2 size, float cornerRadius = 0);
    static Shape Polygon(std::vector<Vec2> corners);
    // The right half of a figure that is the same on both sides of x = 0, from one end to the other.
    static Shape Symmetric(std::vector<Vec2> rightHalf);
    // Its first point is up.
    static Shape Star(int points, float outerRadius, float innerRadius);
    // Strokes have round ends. An arc runs anticlockwise, in degrees from +x.
    static Shape Stroke(std::vector<Vec2> path, float width);
    static Shape Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width);

    // Growing rounds the corners; a negative margin shrinks.
    Shape Grown(float margin) const;
    // A stroke along the edge.
    Shape Rim(float width) const;
    Shape Moved(Vec2 offset) const;
    // Anticlockwise about the origin.
    Shape Turned(float degrees) const;
    // Its right half, on both sides of x = 0.
    Shape Mirrored() const;

    // Nothing of it lies outside.
    Rect bounds;
    std::function<float(Vec2)> distance;
};

// Either, both, and the first without the second.
Shape operator|(const Shape& a, const Shape& b);
Shape operator&(const Shape& a, const Shape& b);
Shape operator-(const Shape& a, const Shape& b);

// The unit vector at that angle from +x.
Vec2 Heading(float degrees);
// `point` turned about the origin as far as `heading` is from +x.
inline Vec2 Turn(Vec2 point, Vec2 heading) {
    return {point.x * heading.x - point.y * heading.y, point.x * heading.y + point.y * heading.x};
}
inline Vec2 TurnBack(Vec2 point, Vec2 heading) { return Turn(point, {heading.x, -heading.y}); }
// The bounds of `box` once it is turned.
Rect Turn(const Rect& box, Vec2 heading);
