#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Something the pointer operates. It needs a graphic that takes the pointer, on its node or under it.
class Control : public Component {
public:
    virtual void OnPointerDown(Vec2 /*screenPosition*/) {}
    // Follows every OnPointerDown. A click is a release on the control that has not scrolled anything.
    virtual void OnPointerUp(bool /*clicked*/) {}

    // One that is not still stops the pointer.
    bool interactable = true;
};
