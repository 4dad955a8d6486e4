/*
 * Assembles a jointed model: the constructor puts an animator on the model node, AddJoint hangs
 * nodes and registers them with it, and Attach gives a part its mesh.
 */
#include "content/models/kit/Rig.h"

#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

Rig::Rig(Node& modelNode, const AnimationGraph& graph) : node(modelNode), animator(modelNode.Add<Animator>(graph)) {
    animator.posesOnlyWhenDrawn = true;
}

Node& Rig::AddJoint(Node& parent, std::string name, Vec3 pivot) {
    Node& joint = parent.AddChild(std::move(name), pivot);
    animator.AddPart(joint);
    return joint;
}

Node& Rig::AddJoint(Node& parent, std::string name, Vec3 pivot, const Mesh& mesh) {
    Node& joint = AddJoint(parent, std::move(name), pivot);
    Attach(joint, &mesh);
    return joint;
}

MeshRenderer& Rig::Attach(Node& part, const Mesh* mesh) {
    MeshRenderer& renderer = part.Add<MeshRenderer>(mesh);
    // Null for the first renderer, which then leads all later ones. AsSkin needs that first one to
    // exist.
    renderer.leader = firstRenderer;
    if (!firstRenderer) firstRenderer = &renderer;
    return renderer;
}
