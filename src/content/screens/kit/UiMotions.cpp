/*
 * Describes the interface's motions as animation graphs whose states pose a single part from a
 * progress value t. Add attaches a graph to a node and registers that node as the part. Each graph
 * is a static built on the first call, so it outlives the nodes and is shared by them.
 */
#include "content/screens/kit/UiMotions.h"

#include "content/animation/PoseCurves.h"
#include "platform/tween/Ease.h"

namespace {

using Pose = void (*)(PartPose& part, float t);

// Poses parts[0] alone, so the animator needs a part before it plays, which Add sees to. Pose is a
// plain function pointer, so a lambda passed here cannot capture.
AnimationState State(std::string name, float seconds, Pose pose, bool loops = false) {
    return {std::move(name), seconds, loops,
            [pose](std::span<PartPose> parts, float t, const Animator&) { pose(parts[0], t); }};
}

AnimationGraph Once(float seconds, Pose pose) { return {{State("Play", seconds, pose)}}; }

AnimationGraph Looped(float seconds, Pose pose) { return {{State("Loop", seconds, pose, true)}}; }

void Swell(PartPose& part, float t) { part.scale = Vec3(1 + 0.09f * Arch(t)); }

// The factor 1 - t brings the part back to rest by the end; halfway, the reach is down to 8 units
// and 1.25 degrees. The opposite signs tilt it against its sideways move.
void Shake(PartPose& part, float t) {
    part.offset.x = 16 * Wave(3 * t) * (1 - t);
    part.degrees.z = -2.5f * Wave(3 * t) * (1 - t);
}

}  // namespace

namespace UiMotions {

Animator& Add(Node& node, const AnimationGraph& motion) {
    Animator& animator = node.Add<Animator>(motion);
    animator.onRealTime = true;
    animator.AddPart(node);
    return animator;
}

const AnimationGraph& PopIn() {
    static const AnimationGraph graph =
        Once(0.3f, [](PartPose& part, float t) { part.scale = Vec3(0.6f + 0.4f * ApplyEase(Ease::OutBack, t)); });
    return graph;
}

const AnimationGraph& Spend() {
    static const AnimationGraph graph = Once(0.9f, [](PartPose& part, float t) {
        part.offset.x = -50 * ApplyEase(Ease::OutQuad, t);
        // Grows over the first 0.2 * 0.9 = 0.18 seconds and shrinks to nothing over the last 0.15
        // * 0.9 = 0.135.
        part.scale = Vec3(ApplyEase(Ease::OutBack, InverseLerp(0, 0.2f, t)) * InverseLerp(1, 0.85f, t));
    });
    return graph;
}

const AnimationGraph& Spin() {
    static const AnimationGraph graph = Looped(18, [](PartPose& part, float t) { part.degrees.z = -360 * t; });
    return graph;
}

const AnimationGraph& Breathe() {
    static const AnimationGraph graph =
        Looped(1.3f, [](PartPose& part, float t) { part.scale = Vec3(1 + 0.03f * Wave(t)); });
    return graph;
}

const AnimationGraph& Bob() {
    static const AnimationGraph graph = Looped(2.6f, [](PartPose& part, float t) { part.offset.y = 10 * Wave(t); });
    return graph;
}

const AnimationGraph& Wiggle() {
    // Still for the first 0.8 of the loop, then wiggles for the remaining 0.2 * 3.2 = 0.64
    // seconds.
    static const AnimationGraph graph = Looped(
        3.2f, [](PartPose& part, float t) { part.degrees.z = 9 * Wave(14 * t) * Arch(InverseLerp(0.8f, 1, t)); });
    return graph;
}

const AnimationGraph& Swipe() {
    static const AnimationGraph graph = Looped(2.2f, [](PartPose& part, float t) {
        part.offset.x = 180 * Wave(t);
        part.degrees.z = -10 * Wave(t);
    });
    return graph;
}

// The purchase that empties the purse sets both triggers: the card swells, and then shakes.
const AnimationGraph& UpgradeCard() {
    using enum AnimationTransition::When;
    // No row leads from Scale to Shake, so with both triggers set the swell runs its 0.18 seconds,
    // passes through Rest and only then shakes. A direct row would cut the swell short.
    static const AnimationGraph graph{
        .states = {{"Rest"}, State("Scale", 0.18f, Swell), State("Shake", 0.35f, Shake)},
        .transitions = {{"", "Scale", Triggered, "Scale", 0},
                        {"Rest", "Shake", Triggered, "Shake", 0},
                        {"Shake", "Shake", Triggered, "Shake", 0},
                        {"Scale", "Rest", StateEnds, "", 0},
                        {"Shake", "Rest", StateEnds, "", 0}},
    };
    return graph;
}

}  // namespace UiMotions
