/*
 * Walks the node trees under the running canvases to find what is under a point, to list nodes and
 * to draw. Hit testing and drawing pass each node its area, and placing a child computes the
 * child's area from it and moves the child to match. Drawing goes first to last and parent before
 * child, while hit testing goes the opposite way, so what is painted last is found first. Update
 * lays the trees out again after a change of screen size, before the pointer is handled.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/CanvasList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiPointer.h"

namespace {
PerLaunch<Vec2> laidOutScreenSize;

template <class T>
bool HasRunning(const Node& node) {
    const T* component = node.Get<T>();
    return component && component->IsRunning();
}

// Placing also writes the child's local position, so it has to come before anything reads the
// child's world transform. A child without a UiRect passes an empty area on to its own children.
Rect PlaceChild(const Node& child, Rect parentArea) {
    const UiRect* rect = child.Get<UiRect>();
    return rect ? rect->PlaceIn(parentArea) : Rect{};
}

// A node scaled to zero on x or y has no surface to hit, and its transform cannot be inverted, so
// that test comes before the conversion.
bool Covers(const Node& node, Rect area, Vec2 screenPosition) {
    const Vec3 scale = node.World().scale;
    return scale.x != 0 && scale.y != 0 && area.Contains(Canvas::FromScreen(node, screenPosition));
}

// A scroll view takes the pointer even without a graphic, so a drag can also start in the gaps
// between its items.
bool TakesPointer(const Node& node) {
    return HasRunning<ScrollView>(node) || std::ranges::any_of(node.Components(), [](const auto& component) {
               const auto* graphic = dynamic_cast<const Graphic*>(component.get());
               return graphic && graphic->IsRunning() && graphic->takesPointer;
           });
}

Node* TopmostAt(Node& node, Rect area, Vec2 screenPosition) {
    const bool covers = Covers(node, area, screenPosition);
    // A mask hides whatever lies outside it, so a miss on the mask rules out its whole subtree.
    // Without a mask the search goes on, because children may stick out of their parent.
    if (!covers && node.FirstChild() && HasRunning<Mask>(node)) return nullptr;
    // Children are drawn after their parent and the last sibling on top, so they are asked first
    // and in reverse.
    for (Node* child = node.LastChild(); child; child = child->PreviousSibling()) {
        if (!child->ActiveSelf()) continue;
        if (Node* hit = TopmostAt(*child, PlaceChild(*child, area), screenPosition)) return hit;
    }
    return covers && TakesPointer(node) ? &node : nullptr;
}

// Tests only the children for being active; the caller answers for the node it passes in.
void CollectShown(Node& node, std::vector<Node*>& shown) {
    shown.push_back(&node);
    for (Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->ActiveSelf()) CollectShown(*child, shown);
    }
}

void DrawComponents(const Node& node, Rect area, CanvasList& list) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            graphic->Draw(list, area, Canvas::ToScreen(node));
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(component.get())) {
            particles->DrawOnCanvas(list, Canvas::ToScreen(node));
        }
    }
}

void DrawTree(const Node& node, Rect area, CanvasList& list) {
    DrawComponents(node, area, list);
    if (!node.FirstChild()) return;

    // The node's own components are already drawn with the outer clip, so a mask clips only what
    // is below it.
    const Rect outerClip = list.clip;
    if (HasRunning<Mask>(node)) {
        const Rect bounds = Canvas::ScreenBounds(node, area);
        const Vec2 low = glm::max(outerClip.min, bounds.min);
        // The maximum with low keeps the clip from turning inside out. If the outer clip spans 0
        // to 100 and the mask 150 to 200, low is 150 and the upper end becomes 150 too, which is
        // empty.
        list.clip = {low, glm::max(low, glm::min(outerClip.max, bounds.max))};
    }
    for (const Node* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (child->ActiveSelf()) DrawTree(*child, PlaceChild(*child, area), list);
    }
    // The list is shared by the whole walk, so the next sibling must find the clip as it was.
    list.clip = outerClip;
}
}  // namespace

Node* Ui::HitTest(Vec2 screenPosition) {
    const auto canvases = Canvas::Running();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = TopmostAt((*canvas)->GetNode(), Canvas::Area(), screenPosition)) return hit;
    }
    return nullptr;
}

// The hit may be a label or picture inside a control, so the search climbs from there to the
// nearest running one.
Node* Ui::ControlAt(Vec2 screenPosition) {
    const Control* control = UiPointer::Nearest<Control>(HitTest(screenPosition));
    return control ? &control->GetNode() : nullptr;
}

std::vector<Node*> Ui::ShownNodes() {
    std::vector<Node*> shown;
    for (const Canvas* canvas : Canvas::Running()) CollectShown(canvas->GetNode(), shown);
    return shown;
}

bool Ui::HasTextFocus() { return InputField::Focused() != nullptr; }

void Ui::Update() {
    // The exchange stores the new size while comparing the old one, so a change causes one layout
    // and not one in every frame.
    if (std::exchange(*laidOutScreenSize, Input::ScreenSize()) != Input::ScreenSize()) {
        for (const Canvas* canvas : Canvas::Running()) {
            if (const UiRect* rect = canvas->GetNode().Get<UiRect>()) rect->LayOut();
        }
    }
    UiPointer::Current().Update();
    InputField::UpdateFocused();
}

void Ui::Draw(CanvasList& list) {
    list.pixelsPerUnit = Canvas::PixelsPerUnit();
    for (const Canvas* canvas : Canvas::Running()) DrawTree(canvas->GetNode(), Canvas::Area(), list);
}
