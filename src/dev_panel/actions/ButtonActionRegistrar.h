#pragma once

#include <string>
#include <vector>

#include "dev_panel/actions/ButtonActionKey.h"
#include "dev_panel/actions/KV_DevPanelAttribute.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

// One row of the developer panel.
struct AttributeData {
    std::string groupId, objectId;
    // Null for a method without a parameter.
    const Type* paramType = nullptr;
    bool needsInt = false;
};

namespace KV_DevPanel::ButtonActions {

// Subscribes the tagged methods of components in the hub, and lists the panel's rows.
class ButtonActionRegistrar {
public:
    // Raised after each scan of the scenes.
    static inline PerLaunch<Event<>> OnActionsChanged;
    // In order of discovery. The first method found for a group and object decides what kind of row it is.
    static inline PerLaunch<std::vector<AttributeData>> AutomatorAttributesData;

    static void RegisterAllSceneTargets(bool includeInactive = true);
    // Registering a target again replaces its subscriptions.
    static void RegisterTarget(Object* target);
    // Its rows stay.
    static void UnregisterTarget(Object* target);
    static void Clear();

private:
    struct ActionRegistration {
        bool HasParameter() const { return ParameterType != nullptr; }

        ButtonActionKey Key;
        const Type* ParameterType;
        ::Delegate Delegate;
    };

    struct TargetRegistration {
        Ref<Object> Target;
        std::vector<ActionRegistration> Actions;
    };

    static void RegisterMethodAttributes(Object& target, const TaggedMethod& method,
                                         std::vector<ActionRegistration>& actions);
    static bool IsValidMethod(const Object& target, const TaggedMethod& method);

    static inline PerLaunch<std::vector<TargetRegistration>> Registrations;
};

}  // namespace KV_DevPanel::ButtonActions
