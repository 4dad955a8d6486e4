#pragma once

#include "platform/core/Component.h"

class Button;

// A widget of the settings that chooses SD or HD quality.
class QuailtyToggle final : public Component {
public:
    // Makes ToggleValue the button's only click listener.
    void init();
    void SetToggle(bool Value);
    void ToggleValue();

    Ref<Node> Tick;
    Ref<::Button> Button;
    bool IsOn = false;
    bool IsSD = false;
};
