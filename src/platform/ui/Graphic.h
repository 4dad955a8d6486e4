#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct CanvasList;

// Something drawn in the UiRect of its node.
class Graphic : public Component {
public:
    // `placement` takes `area` to screen pixels.
    virtual void Draw(CanvasList& list, Rect area, const Transform& placement) const = 0;

    Color color = kWhite;
    // Multiplies the colour. It belongs to the button that has this graphic for its target.
    Color tint = kWhite;
    // Whether the pointer stops here, even where the graphic is clear. It then goes to the nearest control at or above
    // this node, if there is one.
    bool takesPointer = false;
};
