#pragma once

#include <initializer_list>
#include <span>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

// Faces of a box, or ends of a round shape (Bottom is where it starts), that nobody will see. Triangles are the budget.
enum class Omit { None = 0, Bottom = 1, Top = 2, Left = 4, Right = 8, Back = 16, Front = 32, Ends = Bottom | Top };

constexpr Omit operator|(Omit a, Omit b) { return Omit(int(a) | int(b)); }

// Puts a flat-shaded mesh together from coloured primitives. Front is +z.
//
//     MeshBuilder tree;
//     tree.Cylinder(kZero, {0, 1, 0}, 0.2f, 5, kBark, Omit::Ends);
//     tree.Cone({0, 1, 0}, {0, 3, 0}, 1, 0, 6, kLeaves);
//     return tree.Build();
class MeshBuilder {
public:
    // One circle of a turned shape, `along` its axis. The band from the circle before takes its colour.
    struct Ring {
        float along;
        float radius;
        Color color;
        // Of every other side of the band, unless clear.
        Color stripe = kClear;
    };

    // --- Flat pieces, seen from the side where their corners run clockwise

    void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color);
    // Convex, or at least wholly visible from its first corner.
    void Polygon(std::span<const Vec3> corners, Color color);
    // A rectangle that faces up, with its size along x and z.
    void Floor(Vec3 centre, Vec2 size, Color color);
    // An upright rectangle that faces along z: +1 for the front, -1 for the back, which is the camera's side.
    void Wall(Vec3 centre, Vec2 size, float facing, Color color);

    // --- Solids

    void Box(Vec3 centre, Vec3 size, Color color, Omit omit = Omit::None);
    // From one level rectangle up to another, each with its size along x and z. A top of no size makes a pyramid.
    void TaperedBox(Vec3 base, Vec2 baseSize, Vec3 top, Vec2 topSize, Color color, Omit omit = Omit::None);
    // A square bar.
    void Beam(Vec3 from, Vec3 to, float thickness, Color color, Omit omit = Omit::None);
    void Cylinder(Vec3 from, Vec3 to, float radius, int sides, Color color, Omit omit = Omit::None);
    // Either radius may be 0.
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides, Color color, Omit omit = Omit::None);
    // A shape turned about an axis through `origin`. Its ends are closed in the colours of the first and last rings.
    // One side lies flat toward +z on an upright shape, and toward +y on any other.
    void Lathe(Vec3 origin, Vec3 axis, std::span<const Ring> rings, int sides, Omit omit = Omit::None);
    void Lathe(Vec3 origin, Vec3 axis, std::initializer_list<Ring> rings, int sides, Omit omit = Omit::None) {
        Lathe(origin, axis, std::span(rings), sides, omit);
    }
    // 2 * sides * (bands - 1) triangles.
    void Sphere(Vec3 centre, Vec3 radii, Color color, int sides = 6, int bands = 4);
    void Append(const Mesh& other);

    // --- Placement

    // What `add` adds is placed by `placement`, which may mirror. Calls nest.
    template <class Add>
    void With(const Transform& placement, Add add) {
        const glm::mat4 outer = current;
        current = outer * MatrixOf(placement);
        add();
        current = outer;
    }

    // Adds it as given, and again mirrored in x.
    template <class Add>
    void BothSides(Add add) {
        add();
        With({.scale = {-1, 1, 1}}, add);
    }

    Mesh Build() { return std::move(mesh); }

private:
    static glm::mat4 MatrixOf(const Transform& placement);

    Mesh mesh;
    // Not a Transform, which could not hold a turn inside a mirror.
    glm::mat4 current{1};
};

// The mesh that `Add` builds, made the first time it is asked for.
template <void (*Add)(MeshBuilder&)>
const Mesh& MeshOf() {
    static const Mesh mesh = [] {
        MeshBuilder builder;
        Add(builder);
        return builder.Build();
    }();
    return mesh;
}
