/*
 * Shows one quality choice, and passes a click to UiManager along with IsSD instead of changing
 * its own state.
 */
#include "presentation/hud/QuailtyToggle.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "presentation/hud/UiManager.h"

void QuailtyToggle::init() {
    // Clearing first keeps a repeated init from binding the click twice.
    Button->onClick.Clear();
    Button->onClick.Bind(*this, &QuailtyToggle::ToggleValue);
}

void QuailtyToggle::SetToggle(bool Value) {
    IsOn = Value;
    Tick->SetActive(Value);
}

void QuailtyToggle::ToggleValue() { UiManager::Instance->SetQuailtyToggle(false, IsSD); }
