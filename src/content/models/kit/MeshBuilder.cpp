/*
 * Turns simple solids into one flat-shaded, coloured mesh. Boxes, walls and floors are split into
 * polygons directly, while beams, cylinders, cones and spheres all pass through Lathe, whose bands
 * and caps end as polygons too. Polygon alone writes vertices and indices, and it applies the
 * current placement there, so nesting, mirroring and the dropping of empty faces work alike for
 * every shape. Corner order matters throughout, as it decides which way a face looks.
 */
#include "content/models/kit/MeshBuilder.h"

#include <array>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float kNoArea = 1e-9f;

bool Omits(Omit omit, Omit face) { return (int(omit) & int(face)) != 0; }

// Seen from above, clockwise from the back left.
std::array<Vec3, 4> LevelCorners(Vec3 centre, Vec2 size) {
    const Vec3 x{size.x / 2, 0, 0}, z{0, 0, size.y / 2};
    return {centre - x - z, centre - x + z, centre + x + z, centre + x - z};
}

// Unit directions around an axis, clockwise when seen from its far end.
std::vector<Vec3> Spokes(Vec3 axis, int sides) {
    // Up would be parallel to an upright axis and give a cross product of zero, so such an axis is
    // crossed with forward instead.
    const Vec3 across = glm::normalize(glm::cross(axis, std::abs(axis.y) > 0.9f ? kForward : kUp));
    const Vec3 flatSide = glm::cross(across, axis);
    std::vector<Vec3> spokes;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the first and last spokes evenly on either side of flatSide, so that
        // a side faces it and not an edge: 4 sides give 45, 135, 225 and 315 degrees.
        const float angle = 2 * kPi * (float(i) + 0.5f) / float(sides);
        spokes.push_back(flatSide * std::cos(angle) + across * std::sin(angle));
    }
    return spokes;
}

}  // namespace

glm::mat4 MeshBuilder::MatrixOf(const Transform& placement) {
    return glm::scale(glm::translate(glm::mat4{1}, placement.position) * glm::mat4_cast(placement.rotation),
                      placement.scale);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { Polygon(std::array{a, b, c}, color); }

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) { Polygon(std::array{a, b, c, d}, color); }

// Every primitive ends here. Corners that coincide, as at the tip of a cone, cost no triangle.
void MeshBuilder::Polygon(std::span<const Vec3> corners, Color color) {
    std::vector<Vec3> placed;
    for (const Vec3& corner : corners) placed.emplace_back(current * glm::vec4(corner, 1));
    // A mirror reverses the winding, so the order is turned back. The first corner keeps its place
    // because the fan below starts from it.
    if (glm::determinant(current) < 0) std::reverse(placed.begin() + 1, placed.end());
    placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
    if (placed.size() > 1 && placed.front() == placed.back()) placed.pop_back();

    Vec3 area = kZero;
    for (std::size_t i = 2; i < placed.size(); ++i) {
        area += glm::cross(placed[i - 1] - placed[0], placed[i] - placed[0]);
    }
    // Without area there is no normal to normalise. The cap of a ring of radius 0 stops here, with
    // a single corner left.
    if (glm::length(area) < kNoArea) return;

    const auto first = std::uint32_t(mesh.vertices.size());
    // Polygons share no vertices, so each face keeps its own normal and colour.
    for (const Vec3& position : placed) {
        mesh.vertices.push_back({position, glm::normalize(area), color.Bytes()});
    }
    for (std::uint32_t i = 2; i < placed.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
    }
}

void MeshBuilder::Floor(Vec3 centre, Vec2 size, Color color) { Polygon(LevelCorners(centre, size), color); }

void MeshBuilder::Wall(Vec3 centre, Vec2 size, float facing, Color color) {
    const Vec3 x{facing * size.x / 2, 0, 0}, y{0, size.y / 2, 0};
    Quad(centre + x - y, centre + x + y, centre - x + y, centre - x - y, color);
}

void MeshBuilder::Box(Vec3 centre, Vec3 size, Color color, Omit omit) {
    const Vec3 halfHeight{0, size.y / 2, 0};
    TaperedBox(centre - halfHeight, {size.x, size.z}, centre + halfHeight, {size.x, size.z}, color, omit);
}

void MeshBuilder::TaperedBox(Vec3 base, Vec2 baseSize, Vec3 top, Vec2 topSize, Color color, Omit omit) {
    // In the order the loop meets them: corners 0 and 1 of LevelCorners span the left side, 1 and
    // 2 the front.
    constexpr Omit kSides[] = {Omit::Left, Omit::Front, Omit::Right, Omit::Back};
    const auto low = LevelCorners(base, baseSize), high = LevelCorners(top, topSize);
    for (int i = 0; i < 4; ++i) {
        const int next = (i + 1) % 4;
        if (!Omits(omit, kSides[i])) Quad(low[i], low[next], high[next], high[i], color);
    }
    if (!Omits(omit, Omit::Top)) Polygon(high, color);
    if (!Omits(omit, Omit::Bottom)) Quad(low[3], low[2], low[1], low[0], color);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Color color, Omit omit) {
    // The radius reaches to the corners of the square: a thickness of 0.22 gives about 0.156, and
    // sides 0.22 wide.
    Cylinder(from, to, thickness / std::sqrt(2.0f), 4, color, omit);
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color, Omit omit) {
    Cone(from, to, radius, radius, sides, color, omit);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color, Omit omit) {
    Lathe(from, to - from, {{0, fromRadius, color}, {glm::distance(from, to), toRadius, color}}, sides, omit);
}

// Needs at least one ring, and an axis that has a length. Two rings at the same `along` make a
// flat step.
void MeshBuilder::Lathe(Vec3 origin, Vec3 axis, std::span<const Ring> rings, int sides, Omit omit) {
    axis = glm::normalize(axis);
    const std::vector<Vec3> spokes = Spokes(axis, sides);
    const auto circle = [&](const Ring& ring) {
        std::vector<Vec3> points;
        for (const Vec3& spoke : spokes) points.push_back(origin + axis * ring.along + spoke * ring.radius);
        return points;
    };

    std::vector<Vec3> low = circle(rings.front());
    if (!Omits(omit, Omit::Bottom)) Polygon(std::vector(low.rbegin(), low.rend()), rings.front().color);
    for (const Ring& ring : rings.subspan(1)) {
        const std::vector<Vec3> high = circle(ring);
        for (int i = 0; i < sides; ++i) {
            const int next = (i + 1) % sides;
            Quad(low[i], low[next], high[next], high[i],
                 i % 2 == 1 && ring.stripe != kClear ? ring.stripe : ring.color);
        }
        low = high;
    }
    if (!Omits(omit, Omit::Top)) Polygon(low, rings.back().color);
}

void MeshBuilder::Sphere(Vec3 centre, Vec3 radii, Color color, int sides, int bands) {
    // The poles have a radius of exactly 0, so their corners coincide and merge in Polygon. With 4
    // bands, the rings between lie at -0.71, 0 and 0.71, with radii of 0.71, 1 and 0.71.
    std::vector<Ring> rings{{-1, 0, color}};
    for (int i = 1; i < bands; ++i) {
        const float angle = kPi * float(i) / float(bands);
        rings.push_back({-std::cos(angle), std::sin(angle), color});
    }
    rings.push_back({1, 0, color});
    With({.position = centre, .scale = radii}, [&] { Lathe(kZero, kUp, rings, sides); });
}

// Sends each triangle through Triangle, so it takes the current placement, a fresh normal and the
// colour of its first corner.
void MeshBuilder::Append(const Mesh& other) {
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) -> const Mesh::Vertex& { return other.vertices[other.indices[i + k]]; };
        Triangle(corner(0).position, corner(1).position, corner(2).position, Color::FromBytes(corner(0).color));
    }
}
