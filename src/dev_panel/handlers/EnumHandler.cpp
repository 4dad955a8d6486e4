/*
 * Fills a drop-down from an enum's description and executes the matching actions when a member is
 * chosen. Options and values are built in one loop, so the drop-down's index also finds the value.
 * After each choice the row returns to its neutral caption, ready for the next.
 */
#include "dev_panel/handlers/EnumHandler.h"

#include <algorithm>

#include "dev_panel/actions/ButtonActionHub.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"

namespace KV_DevPanel::Handlers {

namespace {
constexpr std::string_view kCaption = "Enter";
}  // namespace

void EnumHandler::Initialize(const std::string& groupId, const std::string& objectId, const Type& enumType) {
    Identify(groupId, objectId);
    // Only the address is kept, so the type description must outlive the row.
    _enumType = &enumType;

    std::vector<Enumerator> members(enumType.enumerators.begin(), enumType.enumerators.end());
    // Compared as unsigned, negative values come last: -1 follows 0, 1 and 2.
    std::ranges::sort(members, {}, [](const Enumerator& member) { return unsigned(member.value); });
    _enumValues.clear();
    dropdown->options.clear();
    for (const Enumerator& member : members) {
        _enumValues.push_back(enumType.enumValue(member.value));
        dropdown->options.emplace_back(member.name);
    }

    ForgetChoice();
    _needsCaptionReset = true;
    dropdown->onValueChanged.Bind(*this, &EnumHandler::OnChoice);
}

void EnumHandler::LateUpdate() {
    if (std::exchange(_needsCaptionReset, false)) dropdown->captionText->SetText(kCaption);
}

void EnumHandler::OnChoice(int index) {
    // Set before the call, because the executed method can read it through IntValue(). Text that
    // is no number leaves the current value.
    if (intInput) intValue = NumberText::ParseInt(intInput->Text()).value_or(IntValue());
    ButtonActions::ButtonActionHub::ExecuteByType(*_enumType, {_groupId, _objectId}, _enumValues.at(index));
    ForgetChoice();
    if (intInput) intInput->SetText("");
    intValue = 0;
}

// Leaves the drop-down one past its last option, so that choosing the same member again is a change too.
void EnumHandler::ForgetChoice() {
    dropdown->options.emplace_back();
    // With three real options the value becomes 3, which none of them has.
    dropdown->SetValueWithoutNotify(int(dropdown->options.size()) - 1);
    dropdown->options.pop_back();
    dropdown->captionText->SetText(kCaption);
}

}  // namespace KV_DevPanel::Handlers
