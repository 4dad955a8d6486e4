/*
 * Guards a panel button's click: it reaches the subclass's Execute only after Initialize and with
 * both ids non-empty. Otherwise a warning names the button's node.
 */
#include "dev_panel/actions/RuntimeButtonActionBase.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace KV_DevPanel::ButtonActions {

void RuntimeButtonActionBase::Initialize(std::string group, std::string object) {
    groupId = std::move(group);
    objectId = std::move(object);
    // Set for empty ids too, which HandleClick reports with a warning of their own.
    initialized = true;
}

void RuntimeButtonActionBase::HandleClick() {
    if (!initialized) {
        Log::Warning("RuntimeButtonActionBase: Button '{0}' was clicked before Initialize was called.",
                     GetNode().Name());
    } else if (groupId.empty() || objectId.empty()) {
        Log::Warning("RuntimeButtonActionBase: Button '{0}' has an empty groupId or objectId.", GetNode().Name());
    } else {
        Execute();
    }
}

}  // namespace KV_DevPanel::ButtonActions
