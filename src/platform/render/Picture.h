#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/render/Atmosphere.h"
#include "platform/render/CanvasList.h"
#include "platform/render/Mesh.h"
#include "platform/render/View.h"

// One appearance of a mesh, laid out for a vertex buffer.
struct MeshInstance {
    // The scaled x, y and z axes.
    std::array<Vec3, 3> axes;
    Vec3 position;
    // Its alpha includes the fade.
    Color tint;
    float glow;
    float fogStrength;
    // 1 or 0.
    float lit;
};

// What one draw call shows.
struct MeshBatch {
    const Mesh* mesh;
    // The instances are mirror images, so their triangles run the other way round.
    bool mirrored;
    std::span<const MeshInstance> instances;
};

// One flat, unlit, translucent piece of the world, seen from both sides.
struct WorldQuad {
    // Around `centre`, reaching `right` and `up` to each side.
    static std::array<Vec3, 4> Corners(Vec3 centre, Vec3 right, Vec3 up) {
        return {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
    }

    // The fields mean what they do in a CanvasQuad.
    std::array<Vec3, 4> corners;
    Color bottomColor = kWhite, topColor = kWhite;
    const Sprite* sprite = nullptr;
    Rect uv{{0, 1}, {1, 0}};
    CanvasQuad::Kind kind = CanvasQuad::Kind::Picture;
    float amount = 0;
};

// A frame as a renderer takes it, in the order of drawing.
struct Picture {
    // Without a camera there is only the canvas.
    bool hasWorld = false;
    View view;
    Atmosphere atmosphere;

    std::vector<MeshBatch> opaque;
    std::vector<WorldQuad> shadows;
    std::vector<MeshBatch> fading;
    // Back to front.
    std::vector<WorldQuad> quads;
    CanvasList canvas;
};
