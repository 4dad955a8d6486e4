/*
 * Shows one mesh through a plain pointer, so the mesh must outlive its use here.
 */
#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(const Mesh* shownMesh = nullptr) : mesh(shownMesh) {}

    // Null draws nothing.
    const Mesh* mesh;

private:
    void Draw(DrawList& list) const override;
};
