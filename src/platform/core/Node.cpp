/*
 * Keeps the node tree, its components, its copies and its transforms. Link and Unlink edit only
 * the sibling and parent pointers; operations that can change whether a node is active follow up
 * with Lifecycle::Refresh, which runs the callbacks. World transforms are computed when asked for
 * and cached, and a change to a local transform marks the caches of the subtree stale. Motion made
 * in physics steps also records where it began, which Drawn uses to blend.
 */
#include "platform/core/Node.h"

#include <stdexcept>

#include "platform/core/Lifecycle.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/reflection/TypeName.h"

Node::Node(std::string nodeName, Handle reserved) : name(std::move(nodeName)) { Handles::Bind(reserved, *this); }

// Each child unlinks itself as it is deleted, which moves lastChild back until the loop ends.
Node::~Node() {
    while (lastChild) delete lastChild;
    Unlink();
}

Node& Node::Create(std::string name) { return Scenes::CurrentRoot().AddChild(std::move(name)); }

Node& Node::CreateTemplate(std::string name) { return Scenes::TemplateRoot().AddChild(std::move(name)); }

Node& Node::AddChild(std::string childName, Vec3 localPosition) {
    Node& child = *new Node(std::move(childName));
    child.local.position = localPosition;
    child.Link(*this);
    // A new node has no components to call back, so taking over the parent's flag replaces a
    // Refresh.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

void Node::Destroy() { Lifecycle::Doom(*this); }

// --- Copying

template <class Visit>
void Node::ForEachObject(Visit visit) const {
    visit(GetHandle());
    for (const auto& component : components) visit(component->GetHandle());
    for (const Node* child = firstChild; child; child = child->nextSibling) child->ForEachObject(visit);
}

// Every copy has its handle before any is made, so a Ref can be pointed at a copy that does not exist yet.
Node& Node::Instantiate(Node* newParent) const {
    // Marks each original's slot with the index reserved for its copy, and clears the marks on
    // leaving the scope, even when CopySubtree throws.
    struct Copying {
        explicit Copying(const Node& node) : original(node) {
            original.ForEachObject([](Handle handle) {
                const std::uint32_t copy = Handles::Reserve().index;
                Handles::slots[handle.index].copy = copy;
            });
            Handles::copying = true;
        }
        ~Copying() {
            Handles::copying = false;
            original.ForEachObject([](Handle handle) { Handles::slots[handle.index].copy = 0; });
        }
        const Node& original;
    };

    Node& target = newParent ? *newParent : Scenes::CurrentRoot();
    Node* copy = nullptr;
    {
        const Copying copying(*this);
        copy = CopySubtree().release();
    }
    copy->Link(target);
    // The copying state has ended by now, so callbacks run from here may instantiate nodes
    // themselves.
    Lifecycle::Refresh(*copy);
    return *copy;
}

// The copy's activeInHierarchy stays false whatever the original's is; that difference lets the
// later Refresh create and enable its components.
std::unique_ptr<Node> Node::CopySubtree() const {
    std::unique_ptr<Node> copy(new Node(name, Handles::CopyOf(GetHandle())));
    copy->local = local;
    copy->activeSelf = activeSelf;
    copy->components.reserve(components.size());
    for (const auto& component : components) {
        const Component& original = *component;
        std::unique_ptr<Component> twin = original.kind->copy(original);
        // The unique_ptr frees the part of this node's copy built so far, with the children
        // already linked to it.
        if (!twin) throw std::logic_error("a " + TypeName(typeid(original)) + " cannot be instantiated");
        copy->Adopt(std::move(twin), *original.kind, Handles::CopyOf(original.GetHandle()));
    }
    for (const Node* child = firstChild; child; child = child->nextSibling) child->CopySubtree().release()->Link(*copy);
    return copy;
}

// --- Components and activation

Component& Node::Attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
    // Adopt comes first because Refresh reads the component's node and kind.
    Component& added = Adopt(std::move(component), kind, Handles::Reserve());
    Lifecycle::Refresh(added);
    return added;
}

Component& Node::Adopt(std::unique_ptr<Component> component, const ComponentKind& kind, Handle reserved) {
    Handles::Bind(reserved, *component);
    component->node = this;
    component->kind = &kind;
    return *components.emplace_back(std::move(component));
}

void Node::SetActive(bool active) {
    if (active == activeSelf) return;
    activeSelf = active;
    Lifecycle::Refresh(*this);
}

// --- Tree

void Node::SetParent(Node* newParent, Keep keep) {
    if (fate == Fate::Dying) return;  // It is being destroyed, and nothing can save it now.
    Node& target = newParent ? *newParent : Scenes::CurrentRoot();
    // The walk starts at the target itself, so a node cannot become its own parent either. Nothing
    // has changed yet if this throws.
    for (const Node* above = &target; above; above = above->parent) {
        if (above == this) throw std::logic_error("'" + name + "' cannot be put inside itself");
    }

    Transform placed = local;
    if (keep == Keep::WorldTransform) {
        const Transform& above = target.World();
        // Must be read before Unlink, while the world transform still follows the old parent. A
        // node at world x = 10 going under an unrotated parent at x = 4 with scale 2 gets local x
        // = 3.
        placed = {.position = above.Unapply(Position()),
                  .rotation = glm::conjugate(above.rotation) * Rotation(),
                  .scale = Transform{.scale = above.scale}.Unapply(World().scale)};
    }
    Unlink();
    Link(target);
    // Needed even when the local transform is unchanged: it marks the cached world transform,
    // which belongs to the old parent, as stale.
    SetLocal(placed);
    Lifecycle::Refresh(*this);
}

void Node::PlaceOn(Node& newParent) {
    SetLocal({.scale = local.scale});
    SetParent(&newParent, Keep::LocalTransform);
}

void Node::MoveToLastSibling() {
    // Kept aside because Unlink clears `parent`.
    Node& sameParent = *parent;
    Unlink();
    Link(sameParent);
}

// Appends at the end. The node must be unlinked already, or its old neighbours would still point
// at it.
void Node::Link(Node& newParent) {
    parent = &newParent;
    previousSibling = parent->lastChild;
    (previousSibling ? previousSibling->nextSibling : parent->firstChild) = this;
    parent->lastChild = this;
}

void Node::Unlink() {
    if (!parent) return;
    (previousSibling ? previousSibling->nextSibling : parent->firstChild) = nextSibling;
    (nextSibling ? nextSibling->previousSibling : parent->lastChild) = previousSibling;
    parent = previousSibling = nextSibling = nullptr;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    for (Node* child = firstChild; child; child = child->nextSibling) children.push_back(child);
    return children;
}

Node* Node::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (Node* child = firstChild; child; child = child->nextSibling) {
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

// --- Transform

void Node::SetLocal(const Transform& value) {
    local = value;
    // A direct placement is a jump, so Drawn must not blend it with an earlier step.
    stepNumber = 0;
    MarkWorldStale();
}

void Node::SetLocalPosition(Vec3 value) {
    local.position = value;
    stepNumber = 0;
    MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& value) {
    local.rotation = value;
    MarkWorldStale();
}

void Node::SetLocalScale(Vec3 value) {
    local.scale = value;
    MarkWorldStale();
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(ToParentSpace(value)); }

void Node::SetRotation(const Quat& value) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation out.
    SetLocalRotation(Parent() ? glm::conjugate(parent->Rotation()) * value : value);
}

void Node::StepTo(Vec3 position) { StepLocalTo(ToParentSpace(position)); }

void Node::StepLocalTo(Vec3 localPosition) {
    // Only the first move in a step records the start, so several moves in one step blend as a
    // single path.
    if (stepNumber != Time::StepNumber()) {
        stepNumber = Time::StepNumber();
        stepStart = local.position;
    }
    local.position = localPosition;
    MarkWorldStale();
}

Transform Node::Drawn() const {
    Transform drawn = World();
    const std::uint64_t lastStep = Time::StepNumber();
    // Nodes that never stepped also carry 0 and would match below.
    if (lastStep == 0) return drawn;
    for (const Node* node = this; node->parent; node = node->parent) {
        if (node->stepNumber != lastStep) continue;
        const Transform& above = node->parent->World();
        // After a step from x = 0 to 10, a fraction of 0.25 leaves 7.5 to go, so the node is drawn
        // at 2.5 under an unscaled parent.
        const Vec3 stillToGo = (node->local.position - node->stepStart) * (1 - Time::StepFraction());
        drawn.position -= above.rotation * (above.scale * stillToGo);
    }
    return drawn;
}

Vec3 Node::ToParentSpace(Vec3 position) const { return Parent() ? parent->World().Unapply(position) : position; }

void Node::MarkWorldStale() {
    // A stale node has only stale descendants, so there is nothing left to mark.
    if (worldIsStale) return;
    worldIsStale = true;
    // Without a child refreshed since the last marking, the walk is skipped, which keeps repeated
    // moves cheap.
    if (!std::exchange(mayHaveFreshChild, false)) return;
    for (Node* child = firstChild; child; child = child->nextSibling) child->MarkWorldStale();
}

void Node::RefreshWorld() const {
    // Asking for the parent's World refreshes the ancestors first, so no fresh node sits under a
    // stale one.
    world = Parent() ? parent->World() * local : local;
    worldIsStale = false;
    // Tells the parent's next MarkWorldStale to come down here; without it this cache would
    // outlive a move of the parent.
    if (parent) parent->mayHaveFreshChild = true;
}
