/*
 * Owns the tween states, hands them out, runs them and takes them back for reuse. Make puts a
 * state in `running` and at the head of its target's chain; AdvanceAll drives those outside a
 * sequence and only afterwards recycles the ended ones along with their steps. A state keeps its
 * index for life, while its generation grows with each use, so an old handle no longer matches.
 */
#include "platform/tween/TweenPool.h"

#include "platform/core/PerLaunch.h"

namespace {
PerLaunch<TweenPool> current;
}  // namespace

TweenPool& TweenPool::Current() { return *current; }

Tween TweenPool::Make(Object& target, Motion motion, float seconds) {
    TweenState& tween = TakeSpare();
    tween.Reset(target, std::move(motion), seconds);
    ++tween.id.generation;
    running.push_back(&tween);

    const std::uint32_t targetIndex = target.GetHandle().index;
    if (targetIndex >= firstOnTarget.size()) firstOnTarget.resize(targetIndex + 1);
    tween.nextOnTarget = std::exchange(firstOnTarget[targetIndex], &tween);
    return Tween(tween.id);
}

TweenState* TweenPool::Find(Handle id) const {
    if (id.index >= all.size()) return nullptr;
    TweenState& tween = *all[id.index];
    return tween.id == id && tween.IsActive() ? &tween : nullptr;
}

void TweenPool::KillAll(const Object& target) {
    const std::uint32_t targetIndex = target.GetHandle().index;
    if (targetIndex >= firstOnTarget.size()) return;
    // Kill only marks the states, so the chain stays whole during the walk.
    for (TweenState* tween = firstOnTarget[targetIndex]; tween; tween = tween->nextOnTarget) tween->Kill();
}

void TweenPool::AdvanceAll() {
    // The count is fixed beforehand because a callback may add to `running`, and indexing still
    // works if that reallocates it.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (!running[i]->inSequence) running[i]->Advance();
    }
    std::erase_if(running, [this](TweenState* tween) {
        if (tween->inSequence) return true;  // Recycled with its sequence.
        if (tween->IsActive()) return false;
        Recycle(*tween);
        return true;
    });
}

TweenState& TweenPool::TakeSpare() {
    if (spare.empty()) {
        TweenState& made = *all.emplace_back(std::make_unique<TweenState>());
        made.id.index = all.size() - 1;
        return made;
    }
    TweenState& taken = *spare.back();
    spare.pop_back();
    return taken;
}

void TweenPool::Recycle(TweenState& tween) {
    // Recycling a step leaves its `nextStep` alone, so the loop can still go on from it.
    for (TweenState* step = tween.firstStep; step; step = step->nextStep) Recycle(*step);
    tween.active = false;

    // Follows the links rather than the states, so that the head of the chain is unlinked like any
    // other.
    TweenState** link = &firstOnTarget[tween.target.GetHandle().index];
    while (*link != &tween) link = &(*link)->nextOnTarget;
    *link = tween.nextOnTarget;
    spare.push_back(&tween);
}
