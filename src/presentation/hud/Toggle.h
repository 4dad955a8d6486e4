#pragma once

#include "platform/core/Component.h"

class Button;

enum class ToggleType { Sound, Music, Vibration };

// An on/off widget of the settings. It only shows a state: the screen manager saves the switch and redraws its widgets.
class Toggle final : public Component {
public:
    // Makes ToggleValue the button's only click listener.
    void init();
    void SetToggle(bool Value);
    void ToggleValue();

    Ref<Node> On, Off;
    bool IsOn = false;
    ToggleType toggleType = ToggleType::Sound;
    Ref<::Button> Button;
};
