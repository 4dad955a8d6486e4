#pragma once

#include "dev_panel/actions/RuntimeButtonActions.h"
#include "dev_panel/handlers/RowHandler.h"
#include "platform/core/Node.h"

// The rows that are one button.
namespace KV_DevPanel::Handlers {

class SimpleButtonHandler final : public ActionRowHandler<ButtonActions::SimpleButtonAction> {
public:
    void OnClickBtn() { action->HandleClick(); }
};

class BoolHandler final : public ActionRowHandler<KV_DevPanel::ButtonActions::BoolButtonAction> {
public:
    void ToggleValue() {
        boolValue = !boolValue;
        tTrue->SetActive(boolValue);
        tFalse->SetActive(!boolValue);
        action->SetValue(boolValue);
        action->HandleClick();
    }

    // The template shows the one for false.
    Ref<Node> tTrue, tFalse;

private:
    bool boolValue = false;
};

}  // namespace KV_DevPanel::Handlers
