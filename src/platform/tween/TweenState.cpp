#include "platform/tween/TweenState.h"

#include <stdexcept>

#include "platform/core/Faults.h"
#include "platform/core/Time.h"

void TweenState::Reset(Object& newTarget, Motion newMotion, float newSeconds) {
    ease = Ease::Unset;
    curve.keys.clear();  // Keeps its memory for the next curve.
    delay = lastAppendedAt = 0;
    onRealTime = begun = inSequence = false;
    onComplete = nullptr;
    target = newTarget;
    active = true;
    seconds = std::max(newSeconds, 0.0f);
    elapsed = 0;
    firstStep = nextStep = nullptr;
    motion = std::move(newMotion);
}

void TweenState::Kill() {
    active = false;
    for (TweenState* step = firstStep; step; step = step->nextStep) step->Kill();
}

void TweenState::Advance() {
    elapsed += onRealTime ? Time::RealDelta() : Time::Delta();
    Seek(elapsed);
}

void TweenState::Seek(double clock) {
    if (!IsActive() || !Time::HasReached(clock, delay)) return;
    const double time = std::max(clock - delay, 0.0);
    const bool over = Time::HasReached(time, seconds);

    Move(over ? 1 : float(time / seconds));
    // Rounding must not leave a step unfinished when its sequence is over.
    for (TweenState* step = firstStep; step; step = step->nextStep) step->Seek(over ? INFINITY : time);

    if (!over || !active) return;
    active = false;
    if (onComplete) Guarded(onComplete);
}

void TweenState::Move(float progress) {
    const float easedByName = progress == 1 ? 1 : ApplyEase(ease, progress);
    const float eased = curve.keys.empty() ? easedByName : curve.At(progress);
    try {
        std::visit(
            [&](auto& each) {
                if (!std::exchange(begun, true)) each.Begin();
                each.Apply(eased);
            },
            motion);
    } catch (...) {
        Faults::ReportCurrentException();
        Kill();  // Or it would fail again in every frame.
    }
}

void TweenState::Insert(float atSeconds, TweenState& step) {
    if (step.inSequence || &step == this) throw std::logic_error("Tween: a tween can be a step of one sequence only");
    step.inSequence = true;
    step.delay += atSeconds;
    seconds = std::max(seconds, step.delay + step.seconds);

    // When one long frame ends a step and starts the next, the later one must start from where the earlier one ended.
    TweenState** link = &firstStep;
    while (*link && (*link)->delay <= step.delay) link = &(*link)->nextStep;
    step.nextStep = std::exchange(*link, &step);
}

void TweenState::Append(TweenState& step) {
    lastAppendedAt = seconds;
    Join(step);
}

void TweenState::Join(TweenState& step) { Insert(lastAppendedAt, step); }
