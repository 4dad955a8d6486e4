/*
 * Passes the mesh to the DrawList with its node's drawn placement.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Node.h"
#include "platform/render/DrawList.h"

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh) list.AddMesh(*mesh, GetNode().Drawn(), DrawnMaterial());
}
