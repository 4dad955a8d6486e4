#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationGraph.h"

// An AnimationGraph with its names checked and turned into indices, so that running it compares no text. An animator
// shares it with its copies.
class StateMachine {
public:
    // A bit for each trigger and each bool.
    using Flags = std::uint32_t;

    struct Transition {
        AnimationTransition::When when;
        Flags flag;
        int to;
        float blendSeconds;
    };

    struct Cue {
        float normalizedTime;
        int event;
    };

    struct State {
        const AnimationState* source;
        float cyclesPerSecond;
        std::vector<Transition> transitions;
        std::vector<Cue> cues;  // In order of time.
    };

    // The names of one kind of thing, each standing for its index.
    class Names {
    public:
        explicit Names(const char* kindOfThing) : kind(kindOfThing) {}

        // Answers the index, which a known name keeps.
        int Add(std::string_view name);
        // Throws for an unknown name.
        int IndexOf(std::string_view name) const {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (names[i] == name) return int(i);
            }
            ThrowUnknown(name);
        }
        std::size_t Size() const { return names.size(); }

    private:
        [[noreturn]] void ThrowUnknown(std::string_view name) const;

        const char* kind;
        std::vector<std::string_view> names;
    };

    explicit StateMachine(const AnimationGraph& graph);

    Flags FlagOf(std::string_view name) const { return Flags{1} << flagNames.IndexOf(name); }

    std::vector<State> states;
    Names stateNames{"state"};
    Names floatNames{"float"};
    Names eventNames{"event"};

private:
    void AddState(const AnimationState& state);
    void AddTransition(const AnimationTransition& transition);
    Flags AddFlag(std::string_view name);

    Names flagNames{"trigger or bool"};
};
