#pragma once

#include <string>

#include "content/models/kit/Skin.h"
#include "platform/core/Math.h"

struct AnimationGraph;
struct Mesh;

// Puts a jointed model together under a node, which gets the animator. Joints are numbered for the pose functions in
// the order they are added, and all meshes wear the material of the first.
class Rig {
public:
    Rig(Node& modelNode, const AnimationGraph& graph);

    Node& AddJoint(Node& parent, std::string name, Vec3 pivot);
    Node& AddJoint(Node& parent, std::string name, Vec3 pivot, const Mesh& mesh);
    // A part that only moves with its parent.
    MeshRenderer& Attach(Node& part, const Mesh* mesh);

    Animator& GetAnimator() const { return animator; }
    Skin AsSkin() const { return {node, *firstRenderer, animator}; }

private:
    Node& node;
    Animator& animator;
    MeshRenderer* firstRenderer = nullptr;
};
