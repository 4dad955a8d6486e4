/*
 * Applies poses, given as differences from the rest transform, to a node, blending from the pose
 * that was shown when the blend began.
 */
#include "platform/animation/AnimatedPart.h"

#include "platform/core/Node.h"
#include "platform/ui/UiRect.h"

AnimatedPart::AnimatedPart(Node& part) : node(part), rect(part.Get<UiRect>()), rest(part.Local()) {
    if (rect) rest.position = {rect->AnchoredPosition(), 0};
}

// Takes off the nearest number of whole turns: a part shown at 370 degrees blends from 10, one at
// 350 from -10.
void AnimatedPart::BeginBlend() {
    blendStart = shown;
    // A part that has spun round does not unwind.
    blendStart.degrees -= 360.0f * glm::round(shown.degrees / 360.0f);
}

void AnimatedPart::Show(PartPose pose, float weight) {
    Node* part = node.Get();
    // The node may have been destroyed since the part was added.
    if (!part) return;
    if (weight < 1) {
        pose = {Lerp(blendStart.offset, pose.offset, weight), Lerp(blendStart.degrees, pose.degrees, weight),
                Lerp(blendStart.scale, pose.scale, weight)};
    }

    if (pose.offset != shown.offset) {
        const Vec3 position = rest.position + pose.offset;
        if (rect) {
            rect->SetAnchoredPosition(Vec2(position));
        } else {
            part->SetLocalPosition(position);
        }
    }
    if (pose.degrees != shown.degrees) part->SetLocalRotation(Euler(pose.degrees) * rest.rotation);
    if (pose.scale != shown.scale) part->SetLocalScale(rest.scale * pose.scale);
    shown = pose;
}
