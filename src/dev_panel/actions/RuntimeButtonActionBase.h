#pragma once

#include <string>

#include "dev_panel/actions/ButtonActionKey.h"
#include "platform/core/Component.h"

namespace KV_DevPanel::ButtonActions {

// Executes one key of the hub. Whoever owns the click calls HandleClick.
class RuntimeButtonActionBase : public Component {
public:
    void Initialize(std::string group, std::string object);
    void HandleClick();

protected:
    ButtonActionKey GetKey() const { return {groupId, objectId}; }
    virtual void Execute() = 0;

private:
    std::string groupId, objectId;
    bool initialized = false;
};

}  // namespace KV_DevPanel::ButtonActions
