/*
 * Keeps both ids for when the row executes, but shows only the object id, so rows of different
 * groups can look alike.
 */
#include "dev_panel/handlers/RowHandler.h"

#include "platform/core/Node.h"
#include "platform/ui/Label.h"

namespace KV_DevPanel::Handlers {

void RowHandler::Identify(const std::string& groupId, const std::string& objectId) {
    _groupId = groupId;
    _objectId = objectId;
    label->SetText(objectId);
    GetNode().SetName(objectId);
}

}  // namespace KV_DevPanel::Handlers
