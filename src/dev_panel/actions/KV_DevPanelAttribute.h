#pragma once

#include <string>

#include "platform/reflection/TaggedMethod.h"

namespace KV_DevPanel::ButtonActions {

// Puts a component's method on the developer panel; TaggedMethod shows how. The method returns nothing and takes
// nothing, or an int, a float, a bool, a std::string or an enumeration by value.
class KV_DevPanelAttribute final : public Attribute {
public:
    KV_DevPanelAttribute(std::string group, std::string object, bool offersInt = false)
        : groupId(std::move(group)), objectId(std::move(object)), needsInt(offersInt) {}

    // The row's tab.
    const std::string& GroupId() const { return groupId; }
    // The row's label.
    const std::string& ObjectId() const { return objectId; }
    // An enumeration's row also offers an int, which the method reads from EnumHandler::IntValue.
    bool NeedsInt() const { return needsInt; }

private:
    std::string groupId, objectId;
    bool needsInt;
};

}  // namespace KV_DevPanel::ButtonActions
