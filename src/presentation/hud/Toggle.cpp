/*
 * Passes a click on a settings switch to UiManager with the state it shows; the manager saves the
 * opposite and answers through SetToggle.
 */
#include "presentation/hud/Toggle.h"

#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "presentation/hud/UiManager.h"

void Toggle::init() {
    // init runs again at each level set-up, so the earlier binding goes first.
    Button->onClick.Clear();
    Button->onClick.Bind(*this, &Toggle::ToggleValue);
}

void Toggle::SetToggle(bool Value) {
    IsOn = Value;
    On->SetActive(IsOn);
    Off->SetActive(!IsOn);
}

void Toggle::ToggleValue() {
    switch (toggleType) {
        case ToggleType::Sound: UiManager::Instance->ToggleSound(IsOn); break;
        case ToggleType::Music: UiManager::Instance->ToggleMusic(IsOn); break;
        case ToggleType::Vibration: UiManager::Instance->ToggleVibration(IsOn); break;
    }
}
