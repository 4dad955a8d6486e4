#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class Animator;

// How far one animated part is from its rest transform, in the space of its parent.
struct PartPose {
    Vec3 offset = kZero;
    Vec3 degrees = kZero;
    Vec3 scale = kOne;
};

// Poses the animator's parts, which come in at rest and in the order added, for normalised time `t` from 0 to 1.
using PoseFunction = std::function<void(std::span<PartPose> parts, float t, const Animator& animator)>;

struct AnimationEvent {
    float normalizedTime;
    std::string name;
};

struct AnimationState {
    std::string name;
    float seconds = 1;
    // A state that does not loop holds its last pose.
    bool loops = false;
    // Empty for the rest pose.
    PoseFunction pose;
    std::vector<AnimationEvent> events;
};

struct AnimationTransition {
    enum class When { Triggered, BoolIsTrue, BoolIsFalse, StateEnds };

    // Empty for any state, `to` itself included when the transition is triggered.
    std::string from;
    std::string to;
    When when = When::StateEnds;
    std::string parameter;
    float blendSeconds = 0.1f;
};

// A state machine that many animators share. It begins in its first state; the first transition that applies is taken.
struct AnimationGraph {
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> transitions;
    // Read by the pose functions.
    std::vector<std::string> floats;
};
