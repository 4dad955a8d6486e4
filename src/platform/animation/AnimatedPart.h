#pragma once

#include "platform/animation/AnimationGraph.h"
#include "platform/core/Object.h"

class Node;
class UiRect;

// A node that an animator poses. Position, rotation and scale are each written only when the pose changes them, so what
// an animation leaves alone stays free for a layout or a tween.
class AnimatedPart {
public:
    explicit AnimatedPart(Node& part);

    // The pose now shown becomes what the next ones are blended from.
    void BeginBlend();
    // At a `weight` of 1 the blend is over.
    void Show(PartPose pose, float weight);

private:
    Ref<Node> node;
    Ref<UiRect> rect;  // On an interface node, whose rest is kept from its anchors so that it follows the window.
    Transform rest;
    PartPose shown, blendStart;
};
