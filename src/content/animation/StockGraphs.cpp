/*
 * Makes two small ready-made animation graphs, one that plays a pose when triggered and one that
 * loops a turn.
 */
#include "content/animation/StockGraphs.h"

AnimationGraph PulseGraph(float seconds, PoseFunction pose) {
    using When = AnimationTransition::When;
    return {
        .states = {{.name = "Rest"}, {.name = "Scale", .seconds = seconds, .pose = std::move(pose)}},
        .transitions = {{.to = "Scale", .when = When::Triggered, .parameter = "Scale", .blendSeconds = 0},
                        {.from = "Scale", .to = "Rest", .blendSeconds = 0}},
    };
}

AnimationGraph SpinGraph(Vec3 axis, float secondsPerTurn) {
    // The axis is captured by value, since the graph keeps the function after this call returns.
    const auto spin = [axis](std::span<PartPose> parts, float t, const Animator&) {
        // A quarter of the way through, t = 0.25 gives 90 degrees. The end at 360 looks like the
        // start at 0, so the loop has no jump.
        parts[0].degrees = axis * (360 * t);
    };
    return {.states = {{.name = "Spin", .seconds = secondsPerTurn, .loops = true, .pose = spin}}};
}
