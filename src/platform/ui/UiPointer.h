#pragma once

#include "platform/core/Node.h"
#include "platform/ui/Control.h"
#include "platform/ui/ScrollView.h"

// Hands the pointer to the widgets. It searches the canvases only when it is pressed or released, or hovers somewhere
// new, so steering and standing still cost nothing.
class UiPointer {
public:
    static UiPointer& Current();

    void Update();

    bool Holds(const Control& control) const { return held.Get() == &control && !scrolling; }
    bool Hovers(const Control& control) const { return hovered.Get() == &control; }
    // The last press went to this control.
    bool Selected(const Control& control) const { return selected.Get() == &control; }

    // The nearest running T at or above a node, which may be null.
    template <class T>
    static T* Nearest(Node* node) {
        for (; node; node = node->Parent()) {
            if (T* found = node->Get<T>(); found && found->IsRunning()) return found;
        }
        return nullptr;
    }

private:
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release(Vec2 position, bool cancelled);
    void TurnWheel(Vec2 position, float notches) const;

    Ref<Control> held, hovered, selected;
    // What a drag from this press would scroll.
    Ref<ScrollView> view;
    bool scrolling = false;
    float scrollSpeed = 0;
    Vec2 pressPosition{0, 0}, lastPosition{0, 0};
};
