#pragma once

#include <any>
#include <unordered_map>
#include <vector>

#include "dev_panel/actions/ButtonActionKey.h"
#include "platform/core/PerLaunch.h"
#include "platform/reflection/Delegate.h"

namespace KV_DevPanel::ButtonActions {

// Joins the panel's rows to the methods they call. Nothing here throws: every failure is a line in the log.
class ButtonActionHub {
public:
    // An action subscribed twice runs twice; unsubscribing removes its last appearance.
    static void Subscribe(const ButtonActionKey& key, const Delegate& action);
    static void Unsubscribe(const ButtonActionKey& key, const Delegate& action);
    static void Subscribe(const Type* parameterType, const ButtonActionKey& key, const Delegate& action);
    static void Unsubscribe(const Type* parameterType, const ButtonActionKey& key, const Delegate& action);

    // Each runs the actions that the key had when it began, and answers whether any ran. One that throws has run.
    static bool Execute(const ButtonActionKey& key);
    template <class T>
    static bool Execute(const ButtonActionKey& key, T value) {
        return ExecuteTyped(*Type::Of<T>(), key, std::move(value), Check::Signature);
    }
    static bool ExecuteByType(const Type& parameterType, const ButtonActionKey& key, const std::any& value) {
        return ExecuteTyped(parameterType, key, value, Check::Nothing);
    }

    static void Clear();

private:
    using Table = std::unordered_map<ButtonActionKey, std::vector<Delegate>, ButtonActionKey::Hash>;
    enum class Check { Nothing, Signature };

    static bool ExecuteTyped(const Type& type, const ButtonActionKey& key, const std::any& value, Check check);
    static void PruneDestroyedParameterlessActions(const ButtonActionKey& key);
    static void PruneDestroyedTypedActions(const Type& type, const ButtonActionKey& key);

    // No list and no inner table is ever empty.
    static inline PerLaunch<Table> ParameterlessActions;
    static inline PerLaunch<std::unordered_map<const Type*, Table>> TypedActions;
};

}  // namespace KV_DevPanel::ButtonActions
