#pragma once

#include <string_view>

#include "platform/animation/AnimationGraph.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// Runs an AnimationGraph over some nodes. Disabled, it leaves them as they are; enabled again, it starts over from the
// first state. A name that the graph does not know is a named error.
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
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    void Play(std::string_view state, float normalizedTime = 0);
    std::string_view CurrentState() const;
    float NormalizedTime() const;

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
};
