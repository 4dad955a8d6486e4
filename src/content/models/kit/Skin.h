#pragma once

class Animator;
class MeshRenderer;
class Node;

// One look of an enemy or a monster. The animator sits on `node` and moves only what is under it, so the node itself is
// free for the knock-back. Every part wears the material of `renderer`.
struct Skin {
    Node& node;
    MeshRenderer& renderer;
    Animator& animator;
};
