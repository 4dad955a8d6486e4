#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/core/Object.h"
#include "platform/core/Roster.h"
#include "platform/core/Routine.h"

class Collider;
class Component;
class DispatchedBehaviour;
class Node;

// What the engine knows about one class of component; Node::Add works it out from the class.
struct ComponentKind {
    std::unique_ptr<Component> (*copy)(const Component&);
    bool starts, updates, lateUpdates;
    bool fixedStepUpdates, frameUpdates, lateFrameUpdates;  // Of a DispatchedBehaviour.
};

// A piece of behaviour or data on a node. What a designer would set in an editor is a public field.
class Component : public Object {
public:
    // The first time the node is active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before the component's first frame; lower `executionOrder` first.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after an OnCreate.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    // Another collider began or ceased to touch one on this node.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    Node& GetNode() const { return *node; }
    // Switches the whole node.
    void SetActive(bool active);

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, on an active node.
    bool IsRunning() const { return running; }

    // Calls `method` after `delay` seconds of game time, even if the node is inactive by then. `name` is a literal.
    template <class T>
    void CallLater(std::string_view name, float delay, void (T::*method)()) {
        Schedule(name, delay, static_cast<void (Component::*)()>(method));
    }
    void CancelCall(std::string_view name);

    // Runs the routine up to its first wait. It stops when the node is deactivated; an inactive node starts none.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    template <class T>
    static const ComponentKind& KindOf();

    int executionOrder = 0;

protected:
    Component() = default;
    Component(const Component& other) : Object(other), executionOrder(other.executionOrder), enabled(other.enabled) {}

    const ComponentKind& Kind() const { return *kind; }

private:
    friend class Node;
    friend class Lifecycle;

    void Schedule(std::string_view name, float delay, void (Component::*method)());

    Node* node = nullptr;
    const ComponentKind* kind = nullptr;
    RosterPlace updatePlace, lateUpdatePlace;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool mayHaveRoutines = false;
};

// Concepts, because most components have no such ticks at all.
template <class T>
concept InheritsFixedStepUpdate = std::is_same_v<decltype(&T::FixedStepUpdate), void (DispatchedBehaviour::*)()>;
template <class T>
concept InheritsFrameUpdate = std::is_same_v<decltype(&T::FrameUpdate), void (DispatchedBehaviour::*)()>;
template <class T>
concept InheritsLateFrameUpdate = std::is_same_v<decltype(&T::LateFrameUpdate), void (DispatchedBehaviour::*)()>;

template <class T>
const ComponentKind& Component::KindOf() {
    // A callback that T does not override still has the type of Component's own, and is never queued.
    using Inherited = void (Component::*)();
    static constexpr ComponentKind kind{
        .copy = [](const Component& original) -> std::unique_ptr<Component> {
            if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
            return nullptr;
        },
        .starts = !std::is_same_v<decltype(&T::Start), Inherited>,
        .updates = !std::is_same_v<decltype(&T::Update), Inherited>,
        .lateUpdates = !std::is_same_v<decltype(&T::LateUpdate), Inherited>,
        .fixedStepUpdates = !InheritsFixedStepUpdate<T>,
        .frameUpdates = !InheritsFrameUpdate<T>,
        .lateFrameUpdates = !InheritsLateFrameUpdate<T>,
    };
    return kind;
}
