#pragma once

#include <any>
#include <vector>

#include "dev_panel/handlers/RowHandler.h"
#include "platform/core/PerLaunch.h"

class Dropdown;
class InputField;
struct Type;

namespace KV_DevPanel::Handlers {

// A row that executes with each member chosen from a drop-down, and keeps no choice.
class EnumHandler final : public RowHandler {
public:
    // What was typed beside the drop-down, while the row's action runs; 0 at all other times.
    static int IntValue() { return intValue; }

    void Initialize(const std::string& groupId, const std::string& objectId, const Type& enumType);
    void LateUpdate() override;

    Ref<Dropdown> dropdown;
    // Optional.
    Ref<InputField> intInput;

private:
    void OnChoice(int index);
    void ForgetChoice();

    static inline PerLaunch<int> intValue;

    const Type* _enumType = nullptr;
    std::vector<std::any> _enumValues;
    bool _needsCaptionReset = false;
};

}  // namespace KV_DevPanel::Handlers
