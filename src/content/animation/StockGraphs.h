#pragma once

#include "platform/animation/AnimationGraph.h"

// Rests until the trigger "Scale" plays `pose` once.
AnimationGraph PulseGraph(float seconds, PoseFunction pose);
// Turns its one part about `axis` for ever.
AnimationGraph SpinGraph(Vec3 axis, float secondsPerTurn);
