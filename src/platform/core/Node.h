#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// An object of a scene: a name, a place in the tree, a transform and components. The scene owns it; a plain pointer or
// reference is good until the frame's destruction point, and a Ref for ever.
class Node final : public Object {
public:
    // At the top of the scene that is being built, or else of the one in play.
    static Node& Create(std::string name);
    // In no scene, so never active: something to instantiate. Templates last as long as the launch.
    static Node& CreateTemplate(std::string name);
    Node& AddChild(std::string name, Vec3 localPosition = kZero);

    // Copies the subtree, live or template, with its local transform. References inside it point at the copies.
    Node& Instantiate(Node* newParent = nullptr) const;
    // The node and its subtree go at the end of the frame.
    void Destroy();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // --- Components

    // On an active node the component is created and enabled before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), Component::KindOf<T>()));
    }

    // The first component that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // --- Activation

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    // --- Tree

    enum class Keep { WorldTransform, LocalTransform };

    // Null at the top of a scene.
    Node* Parent() const { return parent && parent->parent ? parent : nullptr; }
    // The node becomes the last child. Null moves it to the top of the scene in play.
    void SetParent(Node* newParent, Keep keep = Keep::WorldTransform);
    // Parents the node and puts it exactly on its new parent, unrotated, keeping its local scale.
    void PlaceOn(Node& newParent);
    void MoveToLastSibling();

    Node* FirstChild() const { return firstChild; }
    Node* LastChild() const { return lastChild; }
    Node* NextSibling() const { return nextSibling; }
    Node* PreviousSibling() const { return previousSibling; }
    // A snapshot, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    // This node or the first descendant of that name, depth first; null if there is none.
    Node* Find(std::string_view wanted);

    // --- Transform

    const Transform& Local() const { return local; }
    const Transform& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }

    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }

    void SetLocal(const Transform& value);
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value);
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);

    // Like SetPosition and SetLocalPosition, for motion made in a physics step: frames that fall between two steps
    // draw the node part of the way there, so it glides at any frame rate.
    void StepTo(Vec3 position);
    void StepLocalTo(Vec3 localPosition);
    // World(), with the steps of this node and its ancestors blended for the frame being drawn.
    Transform Drawn() const;

    ~Node() override;

private:
    friend class Lifecycle;
    friend class Scenes;

    // Doomed until the frame's destruction point, dying during it.
    enum class Fate : std::uint8_t { Alive, Doomed, Dying };

    explicit Node(std::string nodeName, Handle reserved = Handles::Reserve());

    Component& Attach(std::unique_ptr<Component> component, const ComponentKind& kind);
    Component& Adopt(std::unique_ptr<Component> component, const ComponentKind& kind, Handle reserved);
    template <class Visit>
    void ForEachObject(Visit visit) const;
    std::unique_ptr<Node> CopySubtree() const;
    void Link(Node& newParent);
    void Unlink();
    void MarkWorldStale();
    Vec3 ToParentSpace(Vec3 position) const;
    void RefreshWorld() const;

    Transform local;
    mutable Transform world;
    mutable bool worldIsStale = true;  // Then so are those of all descendants.
    mutable bool mayHaveFreshChild = false;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    Fate fate = Fate::Alive;

    // Every node but a scene's hidden root has a parent, which owns it.
    Node* parent = nullptr;
    Node* firstChild = nullptr;
    Node* lastChild = nullptr;
    Node* nextSibling = nullptr;
    Node* previousSibling = nullptr;

    Vec3 stepStart = kZero;
    std::uint64_t stepNumber = 0;  // Of the physics step that last moved the node from `stepStart`; 0 for none.

    std::vector<std::unique_ptr<Component>> components;
    std::string name;
};

// Instantiates the node of `original` and answers the matching component of the copy.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Node* parent = nullptr) {
    return *original.GetNode().Instantiate(parent).template Get<T>();
}
