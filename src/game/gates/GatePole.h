#pragma once

#include "platform/core/Object.h"
#include "platform/tween/Tween.h"

class MeshRenderer;
class Node;

// A post beside or between the panels of a gate group.
struct GatePole {
    void SetDeafult();
    void FadePole();
    // Posts do not flash yet.
    void PlayHitFlash() {}
    void MoveTo(float localX);

    Ref<Node> pole;
    Ref<MeshRenderer> meshFiler;
    Ref<MeshRenderer> meshRenderer;
    Tween hitFlashTween;
    bool IsFading = false;
};
