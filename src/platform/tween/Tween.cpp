/*
 * Implements the handle through which game code sets up and stops a tween. It holds only an id;
 * each operation looks the state up in the pool and does nothing when the answer is null. The
 * setters return the handle so that calls can be chained.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenPool.h"

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) {
        state->ease = ease;
        // A curve with keys takes precedence over the named ease, so it is emptied to let the
        // later call win.
        state->curve.keys.clear();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    if (TweenState* state = State()) {
        state->ease = Ease::Linear;
        state->curve = curve;
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = seconds;
    return *this;
}

Tween Tween::OnRealTime() const {
    if (TweenState* state = State()) state->onRealTime = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(Tween tween) const {
    if (IsActive() && tween.IsActive()) State()->Append(*tween.State());
    return *this;
}

Tween Tween::Join(Tween tween) const {
    if (IsActive() && tween.IsActive()) State()->Join(*tween.State());
    return *this;
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
    if (IsActive() && tween.IsActive()) State()->Insert(atSeconds, *tween.State());
    return *this;
}

bool Tween::IsActive() const { return State() != nullptr; }

void Tween::Kill() const {
    if (TweenState* state = State()) state->Kill();
}

Wait Tween::Completion() const {
    // Captures the id and looks it up at each check, so the wait also ends if the tween's state
    // has since been reused under a new generation.
    return Until([stateId = id.value] { return !Tween(stateId).IsActive(); });
}

TweenState* Tween::State() const { return TweenPool::Current().Find(id.value); }
