#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Motions.h"

// What a Tween handle names. A sequence is a tween without a motion of its own that hands its time on to its steps.
// Ending one only marks it, and its memory is not reused before the frame's tweens have all run, so any callback may
// make and kill tweens freely, its own included.
class TweenState {
public:
    void Reset(Object& newTarget, Motion newMotion, float newSeconds);

    bool IsActive() const { return active && target; }
    void Kill();
    // Runs a tween that is in no sequence.
    void Advance();

    // `step` is driven and killed by this sequence from now on.
    void Insert(float atSeconds, TweenState& step);
    void Append(TweenState& step);
    void Join(TweenState& step);

    Ease ease = Ease::Unset;
    Curve curve;  // Takes the place of `ease`, unless it is empty.
    float delay = 0;
    bool onRealTime = false;
    std::function<void()> onComplete;

private:
    friend class TweenPool;

    // `clock` counts from when this tween was made, or from the start of its sequence.
    void Seek(double clock);
    void Move(float progress);

    Ref<Object> target;
    bool active = false;
    bool begun = false;
    bool inSequence = false;
    float seconds = 0;
    float lastAppendedAt = 0;
    double elapsed = 0;
    TweenState* firstStep = nullptr;
    TweenState* nextStep = nullptr;  // In order of their starts.
    Motion motion;

    // The pool's.
    Handle id;
    TweenState* nextOnTarget = nullptr;
};
