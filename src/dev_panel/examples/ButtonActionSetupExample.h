#pragma once

#include "platform/core/Component.h"

class Button;

namespace KV_DevPanel::ButtonActions::Examples {

// A sample of giving buttons their runtime actions by code.
class ButtonActionSetupExample final : public Component {
public:
    void OnCreate() override;

    Ref<Button> mixerButton, carButton, clearButton;

private:
    // Null, with an error in the log, when the button is missing.
    template <class T>
    static T* GetOrAdd(const Ref<Button>& button);
};

}  // namespace KV_DevPanel::ButtonActions::Examples
