#pragma once

struct AnimationGraph;

// Idle, Walk, Attack and Die, for these joints in this order: the hips, the body, the head, the left and the right arm,
// the left and the right leg, the right wrist.
const AnimationGraph& MonsterGraph();
