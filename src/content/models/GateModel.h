#pragma once

#include "platform/core/Color.h"

class Animator;
class MeshRenderer;
class Node;
class SpriteRenderer;
class WorldLabel;
struct Mesh;

struct GatePanelModel {
    // At an x scale of 1. The panels fill a group whose `maxScale` is 2 * `width` / kWidth.
    static constexpr float kWidth = 4;
    static constexpr float kHeight = 2.8f;
    static constexpr Color kPositiveColor = Color::Hex(0x10F03C);
    static constexpr Color kNegativeColor = Color::Hex(0xFF2038);

    // On a child of the panel's node, at scale 1.
    SpriteRenderer& gradient;
    // The same pane again, just behind it, for showing the panel's colour through a flash.
    SpriteRenderer& backing;
    // A sibling of the panel's node, to be kept at the same local position. The label is above it.
    Node& textTransform;
    WorldLabel& label;
    // The trigger "Scale", which pulses the sheet and the label and leaves the panel's node alone.
    Animator& animator;
};

// `panel` is a child of its group's node, on the ground.
GatePanelModel AddGatePanelModel(Node& panel);

// The renderer goes on `post` itself, which stands on the ground.
MeshRenderer& AddGatePostModel(Node& post);
const Mesh& GreenPostMesh();
const Mesh& RedPostMesh();
