/*
 * Turns typed text into an action's value and runs the action. Submitting the field or calling
 * ONClickAdd takes the same path: the concrete row's ValueOf converts the text, the action
 * receives the value and is clicked, and the field is emptied.
 */
#pragma once

#include "dev_panel/actions/RuntimeButtonActions.h"
#include "dev_panel/handlers/RowHandler.h"
#include "platform/ui/InputField.h"

// The rows whose value is typed.
namespace KV_DevPanel::Handlers {

template <class Action>
class TextRowHandler : public ActionRowHandler<Action> {
public:
    // Hides the base version, which is not virtual, so call it on the concrete row type or the
    // submit event stays unconnected.
    void Initialize(const std::string& groupId, const std::string& objectId) {
        ActionRowHandler<Action>::Initialize(groupId, objectId);
        input->onSubmit.Add(*this, [this](std::string_view) { ONClickAdd(); });
    }

    void ONClickAdd() {
        this->action->SetValue(ValueOf(input->Text()));
        this->action->HandleClick();
        input->SetText("");
    }

    Ref<InputField> input;

private:
    virtual decltype(Action::value) ValueOf(const std::string& text) const = 0;
};

class IntegerHandler final : public TextRowHandler<ButtonActions::IntButtonAction> {
public:
    // Also the lowest value.
    int defaultValue = 0;

private:
    // With a default of 5, both "abc" and "3" give 5.
    int ValueOf(const std::string& text) const override;
};

class FloatHandler final : public TextRowHandler<ButtonActions::FloatButtonAction> {
public:
    // Also the lowest value.
    int defaultValue = 0;

private:
    // NaN passes through, since it does not compare as below the lowest value.
    float ValueOf(const std::string& text) const override;
};

class StringHandler final : public TextRowHandler<ButtonActions::StringButtonAction> {
public:
    std::string defaultValue;

private:
    std::string ValueOf(const std::string& text) const override { return text.empty() ? defaultValue : text; }
};

}  // namespace KV_DevPanel::Handlers
