#pragma once

#include <unordered_map>

#include "host/desktop/FrameCost.h"
#include "host/desktop/gl/GlObject.h"
#include "host/desktop/gl/GlProgram.h"
#include "platform/render/Picture.h"

// Draws the lit, fogged meshes and the sky. Fog takes a mesh toward the colour that the sky has behind it, so what is
// wholly fogged leaves no silhouette.
class WorldPass {
public:
    explicit WorldPass(FrameCost& frameCost);

    void SetUp(const View& view, const Atmosphere& atmosphere);
    void DrawMeshes(std::span<const MeshBatch> batches);
    // Where the depth buffer is still clear. Below the horizon the screen keeps the colour it was cleared to.
    void DrawSky();

private:
    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices, indices;
    };

    void Bind(const Mesh& mesh);

    FrameCost& cost;
    GlProgram meshProgram, skyProgram;
    GlBuffer instances;
    std::unordered_map<const Mesh*, Geometry> uploaded;
};
