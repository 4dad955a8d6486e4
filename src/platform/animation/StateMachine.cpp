/*
 * Resolves a graph into states, transitions and cues linked by index, and throws on a repeated
 * state or an unknown one. States go in before transitions, whose ends are looked up among them.
 * Names and source pointers refer into the graph, so it must outlive the machine.
 */
#include "platform/animation/StateMachine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <fmt/core.h>

namespace {
// Keeps the division in AddState finite: a state of 0 seconds runs at 1000 cycles per second.
constexpr float kShortestState = 0.001f;
}  // namespace

int StateMachine::Names::Add(std::string_view name) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    return IndexOf(name);
}

void StateMachine::Names::ThrowUnknown(std::string_view name) const {
    throw std::invalid_argument(fmt::format("Animator: the graph has no {} named '{}'", kind, name));
}

StateMachine::StateMachine(const AnimationGraph& graph) {
    if (graph.states.empty()) throw std::invalid_argument("Animator: the graph has no states");
    for (const AnimationState& state : graph.states) AddState(state);
    for (const AnimationTransition& transition : graph.transitions) AddTransition(transition);
    for (const std::string& name : graph.floats) floatNames.Add(name);
}

void StateMachine::AddState(const AnimationState& state) {
    // A new name's index equals the count of states so far. With two stored, a new name gives 2,
    // but a repeat of the first gives 0 and throws.
    if (stateNames.Add(state.name) != std::ssize(states)) {
        throw std::invalid_argument(fmt::format("Animator: the graph has two states named '{}'", state.name));
    }
    State& added = states.emplace_back(State{&state, 1 / std::max(state.seconds, kShortestState)});
    for (const AnimationEvent& event : state.events) {
        added.cues.push_back({Clamp01(event.normalizedTime), eventNames.Add(event.name)});
    }
    // Stable, so events at the same time keep the graph's order.
    std::ranges::stable_sort(added.cues, {}, &Cue::normalizedTime);
}

void StateMachine::AddTransition(const AnimationTransition& transition) {
    using enum AnimationTransition::When;
    const Flags flag = transition.when == StateEnds ? 0 : AddFlag(transition.parameter);
    const Transition resolved{transition.when, flag, stateNames.IndexOf(transition.to), transition.blendSeconds};
    if (!transition.from.empty()) {
        states[stateNames.IndexOf(transition.from)].transitions.push_back(resolved);
        return;
    }
    // Without a source, the transition leaves every state, but only a triggered one may lead from
    // its target back to itself.
    for (int from = 0; from < std::ssize(states); ++from) {
        if (from != resolved.to || transition.when == Triggered) states[from].transitions.push_back(resolved);
    }
}

StateMachine::Flags StateMachine::AddFlag(std::string_view name) {
    // Indices 0 to 31 fit the 32 bits; a 33rd name gets 32 and is refused before FlagOf shifts by
    // it.
    if (flagNames.Add(name) >= std::numeric_limits<Flags>::digits) {
        throw std::length_error("Animator: the graph has too many triggers and bools");
    }
    return FlagOf(name);
}
