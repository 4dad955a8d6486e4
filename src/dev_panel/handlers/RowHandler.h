#pragma once

#include <string>

#include "platform/core/Component.h"

class Label;

namespace KV_DevPanel::Handlers {

// What every kind of row has. A handler sits on the root of its row's template.
class RowHandler : public Component {
public:
    Ref<Label> label;

protected:
    // Labels the row, and names its node the same.
    void Identify(const std::string& groupId, const std::string& objectId);

    std::string _groupId, _objectId;
};

// A row that executes through a runtime action.
template <class Action>
class ActionRowHandler : public RowHandler {
public:
    using ActionType = Action;

    void Initialize(const std::string& groupId, const std::string& objectId) {
        Identify(groupId, objectId);
        action->Initialize(_groupId, _objectId);
    }

    Ref<Action> action;
};

}  // namespace KV_DevPanel::Handlers
