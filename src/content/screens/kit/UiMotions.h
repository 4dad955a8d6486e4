#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Node.h"

// The small animations of the interface. Each starts over whenever its node is shown.
namespace UiMotions {

// Plays on real time. The node must be anchored to the middle of its parent, since its place at rest is taken now.
Animator& Add(Node& node, const AnimationGraph& motion);

// Played once.
const AnimationGraph& PopIn();
// Appears, drifts to the left and vanishes.
const AnimationGraph& Spend();

// Looped.
const AnimationGraph& Spin();
const AnimationGraph& Breathe();
const AnimationGraph& Bob();
const AnimationGraph& Wiggle();
const AnimationGraph& Swipe();

// At rest until it is triggered with "Scale" or "Shake".
const AnimationGraph& UpgradeCard();

}  // namespace UiMotions
