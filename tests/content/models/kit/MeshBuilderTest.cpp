/*
 * Proves that generated solids are watertight by comparing their enclosed volume and triangle
 * count with values worked out by hand. A table of small builders feeds one loop, and VolumeOf
 * checks winding and normals while it sums. A second test covers the order in which mirroring and
 * turning combine.
 */
#include <functional>

#include <gtest/gtest.h>

#include "content/models/kit/MeshBuilder.h"

namespace {

// Right only for a closed mesh whose triangles all face outward. Measured from a point outside it, so that a missing
// face cannot go unnoticed.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Corners are taken relative to a point outside the solids, which becomes the origin of
        // the sum.
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position - Vec3{3, 5, 7}; };
        const Vec3 facing = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        // The winding must agree with the stored normal of the triangle's first vertex, to within
        // about 2.6 degrees.
        EXPECT_GT(glm::dot(glm::normalize(facing), mesh.vertices[mesh.indices[i]].normal), 0.999f);
        // Signed volume of the tetrahedron from the outside point to this triangle. Faces turned
        // away from the point add and faces turned towards it subtract, leaving the solid's own
        // volume.
        volume += glm::dot(corner(0), facing) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardWithNoWastedTriangle) {
    const struct {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        float volume;
        std::size_t triangles;
    } cases[] = {
        {"box",
         [](auto& m) {
             m.Box(kOne, {1, 2, 3}, kWhite);
         },
         6, 12},
        {"pyramid",
         [](auto& m) {
             // A 2 by 2 base and height 3 give 4 * 3 / 3 = 4. The top shrinks to a point, so it
             // gets no triangles: four sides and two for the base.
             m.TaperedBox(kZero, {2, 2}, {1, 3, 0}, {0, 0}, kWhite);
         },
         4, 6},
        {"slanting beam",
         [](auto& m) {
             // The length is 5, from 3 and 4, with a cross-section of 1 by 1.
             m.Beam(kZero, {3, 0, -4}, 1, kWhite);
         },
         5, 12},
        {"hanging cone",
         [](auto& m) {
             // Four sides make the base a square with diagonal 2 and area 2, so the volume is 2 *
             // 3 / 3 = 2.
             m.Cone(kZero, {0, -3, 0}, 1, 0, 4, kWhite);
         },
         2, 6},
        {"coarsest sphere",
         [](auto& m) {
             // Four segments and two rings leave an octahedron, whose volume is 4/3 * 1 * 2 * 3 =
             // 8.
             m.Sphere(kOne, {1, 2, 3}, kWhite, 4, 2);
         },
         8, 8},
        {"mirrored boxes", [](auto& m) { m.BothSides([&] { m.Box(kRight, kOne, kWhite); }); }, 2, 24},
    };
    for (const auto& [name, add, volume, triangles] : cases) {
        SCOPED_TRACE(name);
        MeshBuilder builder;
        add(builder);
        const Mesh mesh = builder.Build();
        EXPECT_NEAR(VolumeOf(mesh), volume, 1e-3f);
        EXPECT_EQ(mesh.indices.size() / 3, triangles);
    }
}

TEST(MeshBuilder, MirrorsATurnedPart) {
    MeshBuilder m;
    // The turn carries the box from y = 2 to x = 2, and the mirror must act after it. Mirrored
    // first, the box would not change, and both copies would land on the same side.
    m.BothSides([&] { m.With({.rotation = Euler({0, 0, -90})}, [&] { m.Box({0, 2, 0}, kOne, kWhite); }); });
    const Mesh mesh = m.Build();
    EXPECT_GT(mesh.vertices.front().position.x, 1);
    EXPECT_LT(mesh.vertices.back().position.x, -1);
}

}  // namespace
