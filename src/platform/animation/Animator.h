#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatedPart.h"
#include "platform/animation/AnimationGraph.h"
#include "platform/animation/StateMachine.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Runs an AnimationGraph over some nodes. Disabled, it leaves them as they are and forgets its triggers, bools and
// floats; enabled again, it starts over from the first state. A name that the graph does not know is a named error.
class Animator final : public Component {
public:
    // The graph must outlive the launch.
    explicit Animator(const AnimationGraph& graph);

    // The part's local transform at this moment is its rest.
    void AddPart(Node& part);

    // A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // At once and without a blend. Events before `normalizedTime` are not raised.
    void Play(std::string_view stateName, float normalizedTime = 0);
    std::string_view CurrentState() const;
    // From 0 to 1, within the current cycle.
    float NormalizedTime() const { return time; }
    // What the last Play asked for, before a looping state wrapped it into the cycle.
    float PlayedFrom() const { return playedFrom; }

    // Raised when a state passes an event of that name.
    Event<>& On(std::string_view eventName);

    void OnEnable() override;
    void OnDisable() override;

    // For the engine, each frame; and for drawing.
    static void AdvanceAll();
    static void PoseForDrawing();

    float speed = 1;
    bool onRealTime = false;
    // For crowds: states and events run every frame, but the parts only move in frames that are drawn. Nothing that the
    // game reads may hang on such a part.
    bool posesOnlyWhenDrawn = false;

private:
    void Advance(float seconds);
    void Enter(int stateIndex, float normalizedTime, float blendSeconds);
    bool TakeTransition(bool stateEnded);
    void PassMarks();
    void AimAtNextMark();
    void SetFlag(std::string_view name, bool value);
    void Pose();

    // First, what a frame in which nothing happens reads.
    float time = 0;
    float cyclesPerSecond = 0;  // 0 while the last pose is held.
    float nextMark = 1;         // The time of the next event, or else of the cycle's end.
    float blendWeight = 1;
    float blendPerSecond = 0;
    float playedFrom = 0;
    bool stateMoves = false;
    bool mayTransit = true;
    bool poseIsStale = true;

    std::shared_ptr<const StateMachine> machine;
    const StateMachine::State* state = nullptr;
    unsigned entries = 0;  // Into any state, so far.
    std::size_t nextCue = 0;
    StateMachine::Flags flags = 0;
    std::vector<float> floats;
    std::vector<Event<>> events;
    std::vector<AnimatedPart> parts;
    RosterPlace place;
};
