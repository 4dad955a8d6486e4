#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"

// Meshes, sprites and clips are assets: made once, never changed, kept for the process and referred to by pointer.
// A triangle faces the side from which its corners run clockwise.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        ColorBytes color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};
