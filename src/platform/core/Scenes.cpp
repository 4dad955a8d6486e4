/*
 * Keeps scenes as node trees under hidden roots and takes each requested one from queue to build
 * to activation. LoadAsync only queues the request and returns a status shared with the caller.
 * AdvanceLoads then moves the front load one step per call: Build first, Activate in a later call.
 * Open must run before LoadFirst, which needs the builders, and before Close, which dereferences
 * the two roots Open makes.
 */
#include "platform/core/Scenes.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Lifecycle.h"
#include "platform/core/PerLaunch.h"

namespace {

constexpr float kProgressWhenBuilt = 0.9f;

struct PendingLoad {
    int buildIndex;
    LoadMode mode;
    std::shared_ptr<SceneLoad> status;
    // Null until the scene is built, which is how AdvanceLoads tells the two steps apart.
    Node* root = nullptr;
};

// Each scene hangs from a hidden root, which is inactive until the scene is activated. The templates' never is.
struct State {
    std::vector<SceneBuilder> builders;
    std::vector<Node*> loaded;
    std::vector<PendingLoad> loads;
    Node* building = nullptr;
    Node* survivors = nullptr;
    Node* templates = nullptr;
    int activeBuildIndex = -1;
    Event<int, LoadMode> onLoaded;
};

PerLaunch<State> state;

// Adds a node's components before those of its children. An inactive node ends the descent, since
// nothing below it can be active in the hierarchy.
void CollectComponents(const Node& node, bool includeInactive, std::vector<Ref<Component>>& found) {
    if (!includeInactive && !node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) found.push_back(*component);
    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        CollectComponents(*child, includeInactive, found);
    }
}

void CheckBuildIndex(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(state->builders)) {
        throw std::out_of_range(fmt::format("there is no scene with build index {}", buildIndex));
    }
}

}  // namespace

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
    // Checked here so that a bad index throws to the caller and not frames later.
    CheckBuildIndex(buildIndex);
    state->loads.push_back({buildIndex, mode, std::make_shared<SceneLoad>()});
    return state->loads.back().status;
}

Event<int, LoadMode>& Scenes::Loaded() { return state->onLoaded; }

int Scenes::ActiveBuildIndex() { return state->activeBuildIndex; }

void Scenes::KeepAcrossLoads(Node& node) { node.SetParent(state->survivors); }

std::vector<Node*> Scenes::TopNodes() {
    std::vector<Node*> nodes;
    const auto addChildren = [&](const Node& root) {
        for (Node* node = root.firstChild; node; node = node->nextSibling) nodes.push_back(node);
    };
    for (const Node* root : state->loaded) addChildren(*root);
    if (state->survivors) addChildren(*state->survivors);
    return nodes;
}

std::vector<Ref<Component>> Scenes::Components(bool includeInactive) {
    std::vector<Ref<Component>> found;
    for (const Node* node : TopNodes()) CollectComponents(*node, includeInactive, found);
    return found;
}

void Scenes::Open(std::vector<SceneBuilder> builders) {
    state->builders = std::move(builders);
    state->templates = &NewRoot();
    state->survivors = &NewRoot();
    state->survivors->SetActive(true);
}

void Scenes::LoadFirst() {
    CheckBuildIndex(0);
    Activate(Build(0), 0, LoadMode::Single);
}

// Loads finish in the order asked for, so a held one holds up those behind it.
void Scenes::AdvanceLoads() {
    if (state->loads.empty()) return;
    // A copy, because the builder may itself call LoadAsync and so move the elements of `loads`.
    // For the same reason the root is stored through front() after Build returns.
    const PendingLoad load = state->loads.front();
    if (!load.root) {
        Node& root = Build(load.buildIndex);
        state->loads.front().root = &root;
        load.status->progress = kProgressWhenBuilt;
    } else if (load.status->allowActivation) {
        // Removed before activation, so that code run by Activate finds this load gone from the
        // queue.
        state->loads.erase(state->loads.begin());
        load.status->progress = 1;
        Activate(*load.root, load.buildIndex, load.mode);
    }
}

void Scenes::Close() {
    // The list is emptied first, so a lookup made during destruction does not return a dying
    // scene.
    for (Node* root : std::exchange(state->loaded, {})) Lifecycle::DestroyNow(*root);
    for (const PendingLoad& load : std::exchange(state->loads, {})) {
        if (load.root) Lifecycle::DestroyNow(*load.root);
    }
    for (Node** root : {&state->survivors, &state->templates}) Lifecycle::DestroyNow(*std::exchange(*root, nullptr));
}

Node& Scenes::NewRoot() {
    Node& root = *new Node("");
    root.activeSelf = false;
    return root;
}

Node& Scenes::Build(int buildIndex) {
    // While this is set, CurrentRoot returns it, so new nodes land in the scene being built and
    // not in a loaded one.
    state->building = &NewRoot();
    Guarded(state->builders[buildIndex]);
    return *std::exchange(state->building, nullptr);
}

void Scenes::Activate(Node& root, int buildIndex, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // The new root takes its place in the list before the old scenes are destroyed, and
        // becomes active only after they are gone. An additive load leaves the active build index
        // alone.
        for (Node* old : std::exchange(state->loaded, {&root})) Lifecycle::DestroyNow(*old);
        state->activeBuildIndex = buildIndex;
    } else {
        state->loaded.push_back(&root);
    }
    root.SetActive(true);
    state->onLoaded.Raise(buildIndex, mode);
}

Node& Scenes::CurrentRoot() {
    if (state->building) return *state->building;
    // The oldest loaded scene takes new nodes, so additive scenes do not change where they go.
    if (!state->loaded.empty()) return *state->loaded.front();
    if (state->survivors) return *state->survivors;
    throw std::logic_error("there is no scene to put a node in");
}

Node& Scenes::TemplateRoot() {
    if (!state->templates) throw std::logic_error("templates can only be made during a launch");
    return *state->templates;
}
