/*
 * Switches one node on or off, which shows or hides the panel.
 */
#pragma once

#include "platform/core/Node.h"

namespace KV_DevPanel::Handlers {

class DevPanelHandler final : public Component {
public:
    void PanelToggle(bool enable) { panel->SetActive(enable); }

    Ref<Node> panel;
};

}  // namespace KV_DevPanel::Handlers
