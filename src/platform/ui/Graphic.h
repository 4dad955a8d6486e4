#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"

// Something drawn in the UiRect of its node.
class Graphic : public Component {
public:
    Color color = kWhite;
    // Whether the pointer stops here, even where the graphic is clear. It then goes to the nearest control at or above
    // this node, if there is one.
    bool takesPointer = false;
};
