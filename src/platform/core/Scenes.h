#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Node.h"

// Makes the nodes of a scene with Node::Create. Nothing in it is active before the whole scene is built and wired.
using SceneBuilder = std::function<void()>;

enum class LoadMode { Single, Additive };

// A load under way. With its activation held, its progress stops at 0.9.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
};

class Scenes {
public:
    // The scene is built at the start of the next frame, and activated at the start of a later one. A single load then
    // destroys every other scene.
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Single);
    // Raised with the build index after a scene's components are created and enabled, before they start.
    static Event<int, LoadMode>& Loaded();
    // Of the last single load.
    static int ActiveBuildIndex();

    // Detaches the node and lets it survive every later load.
    static void KeepAcrossLoads(Node& node);

    // The top nodes and the components of the loaded scenes in tree order, those that survive loads last.
    static std::vector<Node*> TopNodes();
    static std::vector<Ref<Component>> Components(bool includeInactive);

    // The first T of the loaded scenes, active or not, or null. A slow search, for wiring and tests.
    template <class T>
    static T* Find() {
        for (const Ref<Component>& component : Components(true)) {
            if (T* found = dynamic_cast<T*>(component.Get())) return found;
        }
        return nullptr;
    }

private:
    friend class Engine;
    friend class Node;

    static void Open(std::vector<SceneBuilder> builders);
    static void LoadFirst();
    static void AdvanceLoads();
    static void Close();

    static Node& NewRoot();
    static Node& Build(int buildIndex);
    static void Activate(Node& root, int buildIndex, LoadMode mode);
    static Node& CurrentRoot();
    static Node& TemplateRoot();
};
