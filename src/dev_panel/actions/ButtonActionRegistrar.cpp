/*
 * Finds component methods tagged for the developer panel, binds each usable one to its component
 * and subscribes it in the hub under every tag it carries. Registrations remembers the delegates,
 * so that the same ones can be taken out again. Clear empties the hub, Registrations and the row
 * list together, while UnregisterTarget leaves the rows alone. A scan raises OnActionsChanged
 * once, after its last component; registering a single target raises nothing.
 */
#include "dev_panel/actions/ButtonActionRegistrar.h"

#include <algorithm>

#include "dev_panel/actions/ButtonActionHub.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

namespace KV_DevPanel::ButtonActions {

namespace {
// "Class.Method", with the target's own class wherever the method was declared.
std::string Describe(const Object& target, const TaggedMethod& method) {
    return fmt::format("{0}.{1}", ShortTypeName(typeid(target)), method.name);
}

// Gives the first reason to refuse a method, or an empty view if there is none. The views point at
// string literals, so they outlive the call.
std::string_view FirstBrokenRule(const TaggedMethod& method) {
    if (!method.returnsVoid) return "ButtonAction methods must return void.";
    if (method.isGeneric) return "Generic ButtonAction methods are not supported.";
    if (method.parameters.size() > 1) return "Use one custom data class parameter instead of multiple parameters.";
    if (!method.parameters.empty() && method.parameters[0].byReference) {
        return "Ref and out parameters are not supported.";
    }
    return {};
}

Delegate CreateDelegate(Object& target, const TaggedMethod& method) {
    // A null delegate and a std::exception from Bind end alike: a line in the log and an empty
    // delegate, which the caller tests for.
    try {
        if (const Delegate action = method.Bind(target)) return action;
        Log::Error("ButtonActionRegistrar: Failed to create delegate for '{0}'.", Describe(target, method));
    } catch (const std::exception& error) {
        Log::Error("ButtonActionRegistrar: Failed to create delegate for '{0}'. {1}", Describe(target, method),
                   error.what());
    }
    return {};
}

void AddRowIfNew(std::vector<AttributeData>& rows, const KV_DevPanelAttribute& tag, const Type* parameterType) {
    const auto isSameRow = [&](const AttributeData& row) {
        return row.groupId == tag.GroupId() && row.objectId == tag.ObjectId();
    };
    // Methods tagged with the same ids share one row, though each has its own action in the hub.
    if (std::ranges::any_of(rows, isSameRow)) return;
    rows.push_back({tag.GroupId(), tag.ObjectId(), parameterType, tag.NeedsInt()});
}
}  // namespace

void ButtonActionRegistrar::RegisterAllSceneTargets(bool includeInactive) {
    for (const Ref<Component>& component : Scenes::Components(includeInactive)) {
        if (component) RegisterTarget(component.Get());
    }
    OnActionsChanged->Raise();
}

void ButtonActionRegistrar::RegisterTarget(Object* target) {
    if (!target) return Log::Warning("ButtonActionRegistrar: Tried to register a null target.");
    // Without this, a rescan would subscribe the same actions again, and one click would run them
    // twice.
    UnregisterTarget(target);

    std::vector<ActionRegistration> actions;
    for (const TaggedMethod* method : TaggedMethod::AllOf(*target)) RegisterMethodAttributes(*target, *method, actions);
    // Targets without actions are left out, as there would be nothing to undo for them.
    if (!actions.empty()) Registrations->push_back({target, std::move(actions)});
}

void ButtonActionRegistrar::UnregisterTarget(Object* target) {
    // One match is enough: RegisterTarget removes the old entry before adding another.
    const auto found = std::ranges::find(*Registrations, Ref<Object>(target), &TargetRegistration::Target);
    if (found == Registrations->end()) return;
    for (const ActionRegistration& action : found->Actions) {
        // The hub files the two kinds apart, so removal must take the same branch as the
        // subscription did.
        if (action.HasParameter()) {
            ButtonActionHub::Unsubscribe(action.ParameterType, action.Key, action.Delegate);
        } else {
            ButtonActionHub::Unsubscribe(action.Key, action.Delegate);
        }
    }
    Registrations->erase(found);
}

void ButtonActionRegistrar::Clear() {
    Registrations->clear();
    AutomatorAttributesData->clear();
    ButtonActionHub::Clear();
}

void ButtonActionRegistrar::RegisterMethodAttributes(Object& target, const TaggedMethod& method,
                                                     std::vector<ActionRegistration>& actions) {
    const auto tags = method.Tags<KV_DevPanelAttribute>();
    // Tags are tested first, so an untagged method draws no warning, however it is declared.
    if (tags.empty() || !IsValidMethod(target, method)) return;
    const Delegate action = CreateDelegate(target, method);
    if (!action) return;

    // Null means no parameter. This one value picks the hub's table, the later removal and the
    // kind of row.
    const Type* parameterType = action.ParameterType();
    for (const KV_DevPanelAttribute* tag : tags) {
        const ButtonActionKey key(tag->GroupId(), tag->ObjectId());
        if (parameterType) {
            ButtonActionHub::Subscribe(parameterType, key, action);
        } else {
            ButtonActionHub::Subscribe(key, action);
        }
        actions.push_back({key, parameterType, action});
        AddRowIfNew(*AutomatorAttributesData, *tag, parameterType);
    }
}

bool ButtonActionRegistrar::IsValidMethod(const Object& target, const TaggedMethod& method) {
    const std::string_view rule = FirstBrokenRule(method);
    if (!rule.empty()) Log::Warning("ButtonActionRegistrar: Ignoring '{0}'. {1}", Describe(target, method), rule);
    return rule.empty();
}

}  // namespace KV_DevPanel::ButtonActions
