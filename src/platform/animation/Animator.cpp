/*
 * Plays a shared state machine for each animator. AdvanceAll calls Advance, which looks for a
 * transition, moves the time on, handles the marks it has passed and then poses the parts, unless
 * posing is left to PoseForDrawing. A mark is the time of the state's next event, or its end at 1,
 * so one comparison tells whether anything is due. Two flags, mayTransit and poseIsStale, spare an
 * unchanged animator the search and the posing.
 */
#include "platform/animation/Animator.h"

#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"

namespace {

// An event or an end that falls exactly on a frame must not be put off to the next one by rounding.
constexpr float kMarkTolerance = 1e-5f;

PerLaunch<Roster<Animator>> animators;
// One buffer serves all animators in turn. A pose function must not enable another animator, whose
// own Pose could refill the buffer while it is being written.
PerLaunch<std::vector<PartPose>> scratchPoses;

// Only StateEnds looks at `stateEnded`. The flag conditions can also apply at a state's end, so
// there the order of the transitions decides.
bool Applies(const StateMachine::Transition& transition, StateMachine::Flags flags, bool stateEnded) {
    using enum AnimationTransition::When;
    if (transition.when == StateEnds) return stateEnded;
    const bool isSet = (flags & transition.flag) != 0;
    return transition.when == BoolIsFalse ? !isSet : isSet;
}

}  // namespace

Animator::Animator(const AnimationGraph& graph)
    : machine(std::make_shared<StateMachine>(graph)),
      floats(machine->floatNames.Size()),
      events(machine->eventNames.Size()) {
    Enter(0, 0, 0);
}

void Animator::AddPart(Node& part) {
    parts.emplace_back(part);
    poseIsStale = true;
}

void Animator::SetTrigger(std::string_view name) { SetFlag(name, true); }

void Animator::ResetTrigger(std::string_view name) { SetFlag(name, false); }

void Animator::SetBool(std::string_view name, bool value) { SetFlag(name, value); }

void Animator::SetFlag(std::string_view name, bool value) {
    const StateMachine::Flags flag = machine->FlagOf(name);
    flags = value ? flags | flag : flags & ~flag;
    // Clearing a flag can open a transition as well, one that waits for BoolIsFalse.
    mayTransit = poseIsStale = true;
}

void Animator::SetFloat(std::string_view name, float value) {
    floats[machine->floatNames.IndexOf(name)] = value;
    poseIsStale = true;
}

float Animator::GetFloat(std::string_view name) const { return floats[machine->floatNames.IndexOf(name)]; }

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const int index = machine->stateNames.IndexOf(stateName);
    const bool loops = machine->states[index].source->loops;
    playedFrom = normalizedTime;
    // A looping state keeps only the fraction, so 2.25 starts at 0.25 and -0.25 at 0.75; one that
    // does not loop starts 2.25 at its end, 1.
    Enter(index, loops ? normalizedTime - std::floor(normalizedTime) : Clamp01(normalizedTime), 0);
}

std::string_view Animator::CurrentState() const { return state->source->name; }

Event<>& Animator::On(std::string_view eventName) { return events[machine->eventNames.IndexOf(eventName)]; }

void Animator::OnEnable() {
    animators->Add(*this, place);
    // The frame's animation may be over already, and the pose from before must not be drawn.
    if (!posesOnlyWhenDrawn) Pose();
}

// Forgetting here rather than on enabling keeps what is set in between, and a pooled object still starts afresh.
void Animator::OnDisable() {
    animators->Remove(place);
    flags = 0;
    std::ranges::fill(floats, 0.0f);
    Enter(0, 0, 0);
}

void Animator::AdvanceAll() {
    animators->ForEach([gameDelta = Time::Delta(), realDelta = Time::RealDelta()](Animator& animator) {
        animator.Advance(animator.onRealTime ? realDelta : gameDelta);
    });
}

void Animator::PoseForDrawing() {
    animators->ForEach([](Animator& animator) {
        if (animator.posesOnlyWhenDrawn) animator.Pose();
    });
}

void Animator::Advance(float seconds) {
    // After a transition this stays true, so the new state's own transitions are tried in the next
    // frame. Once none applies, the search rests until a flag changes or a state is entered.
    if (mayTransit) mayTransit = TakeTransition(false);

    const float played = seconds * std::max(speed, 0.0f);
    time += played * cyclesPerSecond;
    // Tested before the weight moves on, so the frame in which the blend reaches 1 is still posed.
    poseIsStale |= (cyclesPerSecond > 0 && stateMoves) || blendWeight < 1;
    blendWeight = std::min(blendWeight + played * blendPerSecond, 1.0f);
    if (time + kMarkTolerance >= nextMark) PassMarks();

    // A listener called from PassMarks may have disabled the animator.
    if (!posesOnlyWhenDrawn && IsRunning()) Pose();
}

void Animator::Enter(int stateIndex, float normalizedTime, float blendSeconds) {
    state = &machine->states[stateIndex];
    // Lets PassMarks notice that a listener has changed the state, even when it entered the same
    // one again.
    ++entries;
    time = normalizedTime;
    cyclesPerSecond = state->cyclesPerSecond;
    stateMoves = state->source->pose != nullptr;
    // Finds the first event at or after the starting time: entering at 0.5 skips one at 0.3 but
    // still raises one at 0.5.
    nextCue = std::ranges::lower_bound(state->cues, time, {}, &StateMachine::Cue::normalizedTime) - state->cues.begin();
    AimAtNextMark();
    mayTransit = poseIsStale = true;

    blendWeight = 1;
    if (blendSeconds <= 0) return;
    blendWeight = 0;
    blendPerSecond = 1 / blendSeconds;
    // The start is the pose as last shown, so a blend that interrupts another goes on without a
    // jump.
    for (AnimatedPart& part : parts) part.BeginBlend();
}

bool Animator::TakeTransition(bool stateEnded) {
    for (const StateMachine::Transition& transition : state->transitions) {
        if (!Applies(transition, flags, stateEnded)) continue;
        // Only the trigger of the transition taken is used up; others stay set for later states.
        if (transition.when == AnimationTransition::When::Triggered) flags &= ~transition.flag;
        Enter(transition.to, 0, transition.blendSeconds);
        return true;
    }
    return false;
}

// Every field is up to date before an event is raised, so a listener may play another state or disable the animator.
void Animator::PassMarks() {
    // One long frame can pass several marks. In a looping state without events or transitions, a
    // time of 2.3 becomes 1.3 and then 0.3.
    while (time + kMarkTolerance >= nextMark) {
        if (nextCue < state->cues.size()) {
            const int event = state->cues[nextCue++].event;
            AimAtNextMark();
            const unsigned entriesBefore = entries;
            events[event].Raise();
            if (entries != entriesBefore) return;  // The new state's turn is the next frame.
        } else if (TakeTransition(true)) {
            return;
        } else if (state->source->loops) {
            // The tolerance lets a lap end at 0.999995, from which taking 1 would give a time
            // below zero.
            time = std::max(time - 1, 0.0f);
            nextCue = 0;
            AimAtNextMark();
        } else {
            // The last pose is held, with no further mark to reach. Advance can still leave the
            // state when a flag changes.
            time = 1;
            cyclesPerSecond = 0;
            nextMark = INFINITY;
        }
    }
}

void Animator::AimAtNextMark() { nextMark = nextCue < state->cues.size() ? state->cues[nextCue].normalizedTime : 1; }

void Animator::Pose() {
    if (!std::exchange(poseIsStale, false) || parts.empty()) return;
    std::vector<PartPose>& poses = *scratchPoses;
    poses.assign(parts.size(), {});
    if (const PoseFunction& pose = state->source->pose) Guarded([&] { pose(poses, time, *this); });
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i].Show(poses[i], blendWeight);
}
