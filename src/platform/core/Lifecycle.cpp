// A callback may enable, disable, reparent or destroy anything. So the flags of a whole subtree are settled before any
// callback runs, and each component is then compared with them at its own turn: whatever happened in between, it gets
// exactly the callbacks that take it from the state it is in to the state it should be in.
#include "platform/core/Lifecycle.h"

#include <algorithm>

#include "platform/core/Faults.h"
#include "platform/core/Node.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/RoutineRunner.h"

namespace {

Roster<Component> updating;
Roster<Component> lateUpdating;
PerLaunch<std::vector<Ref<Component>>> pendingStarts;
PerLaunch<std::vector<Ref<Node>>> doomedNodes;
// A stack shared by nested refreshes, so that switching a pooled object on allocates nothing.
std::vector<Component*> refreshing;

}  // namespace

void Lifecycle::Refresh(Node& node) {
    const std::size_t first = refreshing.size();
    UpdateActiveFlags(node, refreshing);
    for (std::size_t i = first, end = refreshing.size(); i < end; ++i) Refresh(*refreshing[i]);
    refreshing.resize(first);
}

void Lifecycle::UpdateActiveFlags(Node& node, std::vector<Component*>& affected) {
    const bool active =
        node.activeSelf && node.fate != Node::Fate::Dying && (!node.parent || node.parent->activeInHierarchy);
    if (active == node.activeInHierarchy) return;
    node.activeInHierarchy = active;
    for (const auto& component : node.components) {
        if (!active && std::exchange(component->mayHaveRoutines, false)) RoutineRunner::StopAllOf(*component);
        affected.push_back(component.get());
    }
    for (Node* child = node.firstChild; child; child = child->nextSibling) UpdateActiveFlags(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
    if (component.node->activeInHierarchy && !std::exchange(component.created, true)) {
        Guarded([&] { component.OnCreate(); });
    }
    const bool shouldRun = component.node->activeInHierarchy && component.enabled;
    if (shouldRun && !component.running) {
        Enable(component);
    } else if (!shouldRun && component.running) {
        Disable(component);
    }
}

void Lifecycle::Enable(Component& component) {
    component.running = true;
    if (AwaitsStart(component)) pendingStarts->push_back(component);
    if (component.kind->updates) updating.Add(component, component.updatePlace);
    if (component.kind->lateUpdates) lateUpdating.Add(component, component.lateUpdatePlace);
    Guarded([&] { component.OnEnable(); });
}

void Lifecycle::Disable(Component& component) {
    component.running = false;
    updating.Remove(component.updatePlace);
    lateUpdating.Remove(component.lateUpdatePlace);
    Guarded([&] { component.OnDisable(); });
}

bool Lifecycle::AwaitsStart(const Component& component) { return component.kind->starts && !component.started; }

// A component that is about to be destroyed does not start. It stays pending, since it may yet be moved to safety.
void Lifecycle::RunStarts() {
    std::vector<Ref<Component>> doomed;
    while (!pendingStarts->empty()) {
        std::vector<Ref<Component>> batch = std::exchange(*pendingStarts, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->executionOrder; });
        for (const Ref<Component>& component : batch) {
            if (!component->running || component->started) continue;
            if (IsDoomed(*component->node)) {
                doomed.push_back(component);
                continue;
            }
            component->started = true;
            Guarded([&] { component->Start(); });
        }
    }
    *pendingStarts = std::move(doomed);
}

void Lifecycle::RunUpdates() {
    updating.ForEach([](Component& component) {
        if (!AwaitsStart(component)) Guarded([&] { component.Update(); });
    });
}

void Lifecycle::RunLateUpdates() {
    lateUpdating.ForEach([](Component& component) {
        if (!AwaitsStart(component)) Guarded([&] { component.LateUpdate(); });
    });
}

bool Lifecycle::IsDoomed(const Node& node) {
    return node.fate != Node::Fate::Alive || (node.parent && IsDoomed(*node.parent));
}

void Lifecycle::Doom(Node& node) {
    if (node.fate != Node::Fate::Alive) return;
    node.fate = Node::Fate::Doomed;
    doomedNodes->push_back(node);
}

void Lifecycle::DestroyDoomed() {
    for (std::size_t i = 0; i < doomedNodes->size(); ++i) {
        if (Node* node = (*doomedNodes)[i].Get()) DestroyNow(*node);
    }
    doomedNodes->clear();
}

void Lifecycle::DestroyNow(Node& node) {
    node.fate = Node::Fate::Dying;
    Refresh(node);
    NotifyDestroyed(node);
    delete &node;
}

// The callbacks may move nodes that have not had their turn out of the subtree, and those live on.
void Lifecycle::NotifyDestroyed(Node& node) {
    node.fate = Node::Fate::Dying;
    for (std::size_t i = 0; i < node.components.size(); ++i) {
        Component& component = *node.components[i];
        if (component.created) Guarded([&] { component.OnDestroy(); });
    }
    for (Node* child : node.Children()) {
        if (child->parent == &node) NotifyDestroyed(*child);
    }
}
