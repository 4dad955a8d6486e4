#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenState.h"

// Holds the tweens of the launch and reuses their memory. Game code goes through Tweens.h.
class TweenPool {
public:
    static TweenPool& Current();

    TweenPool() = default;
    TweenPool& operator=(TweenPool&&) = default;

    Tween Make(Object& target, Motion motion, float seconds);
    // Null unless the tween is active.
    TweenState* Find(Handle id) const;
    void KillAll(const Object& target);

    // In the order made. One that a callback makes waits for the next frame.
    void AdvanceAll();

private:
    TweenState& TakeSpare();
    void Recycle(TweenState& tween);

    std::vector<std::unique_ptr<TweenState>> all;  // By the index of their handles.
    std::vector<TweenState*> spare;
    std::vector<TweenState*> running;
    std::vector<TweenState*> firstOnTarget;  // By the index of the target's handle; each heads a short chain.
};
