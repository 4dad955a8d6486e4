/*
 * Supplies the actions that send a row's click to the hub, either bare or with a stored value. The
 * type T selects the hub's table, so it must be the type the method was subscribed under.
 */
#pragma once

#include "dev_panel/actions/ButtonActionHub.h"
#include "dev_panel/actions/RuntimeButtonActionBase.h"

namespace KV_DevPanel::ButtonActions {

class SimpleButtonAction final : public RuntimeButtonActionBase {
protected:
    void Execute() override { ButtonActionHub::Execute(GetKey()); }
};

template <class T>
class RuntimeButtonAction : public RuntimeButtonActionBase {
public:
    using RuntimeButtonActionBase::Initialize;
    void Initialize(std::string group, std::string object, T firstValue) {
        // Reaches the base's overload thanks to the using above; this three-argument one would
        // otherwise hide it.
        Initialize(std::move(group), std::move(object));
        SetValue(std::move(firstValue));
    }
    void SetValue(T next) { value = std::move(next); }

    // Passed at every execution, until it is replaced.
    T value{};

protected:
    void Execute() override { ButtonActionHub::Execute<T>(GetKey(), value); }
};

class IntButtonAction final : public RuntimeButtonAction<int> {};
class FloatButtonAction final : public RuntimeButtonAction<float> {};
class StringButtonAction final : public RuntimeButtonAction<std::string> {};

}  // namespace KV_DevPanel::ButtonActions

namespace KV_DevPanel::KV_DevPanel::ButtonActions {

// Inside this nested namespace a plain KV_DevPanel finds the inner one, so the leading :: is
// needed.
class BoolButtonAction final : public ::KV_DevPanel::ButtonActions::RuntimeButtonAction<bool> {};

}  // namespace KV_DevPanel::KV_DevPanel::ButtonActions
