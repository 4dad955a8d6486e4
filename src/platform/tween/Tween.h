#pragma once

#include <functional>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/tween/Ease.h"

class TweenState;

// Names a tween or a sequence made by Tweens.h. Once that is complete or killed, or its target is destroyed, the handle
// is inactive and every operation does nothing. An instantiated copy of a component holds empty handles.
class Tween {
public:
    Tween() = default;

    // The defaults are out-quad, no delay and game time. The steps of a sequence have their own eases, and its clock.
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    Tween OnRealTime() const;
    // Not called for a killed tween. It may capture the tween's target by pointer; anything else, by Ref.
    Tween OnComplete(std::function<void()> callback) const;

    // Sequences only. The sequence takes the tween over: after everything so far, beside the last one appended, or at a
    // given time.
    Tween Append(Tween tween) const;
    Tween Join(Tween tween) const;
    Tween Insert(float atSeconds, Tween tween) const;

    // Nothing pauses a tween, so an active one is also playing.
    bool IsActive() const;
    // Leaves the value where it is.
    void Kill() const;
    // For a routine: over once the tween is inactive.
    Wait Completion() const;

private:
    friend class TweenPool;
    explicit Tween(Handle stateId) : id(stateId) {}

    TweenState* State() const;

    Uncopied<Handle> id;
};
