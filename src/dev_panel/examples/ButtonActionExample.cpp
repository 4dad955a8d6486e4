/*
 * Lists three private methods in a static table, each paired with an attribute that describes it.
 * The methods are plain samples: they write their argument, or just a fixed message, to the log
 * and change no state.
 */
#include "dev_panel/examples/ButtonActionExample.h"

#include "dev_panel/actions/KV_DevPanelAttribute.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

namespace KV_DevPanel::ButtonActions::Examples {

// As a static member, the table may name the class's private methods. The template argument fixes
// each method at compile time.
const TaggedMethod ButtonActionExample::kTaggedMethods[] = {
    TaggedMethod::Of<&ButtonActionExample::BuyMixer>(KV_DevPanelAttribute("", "")),
    TaggedMethod::Of<&ButtonActionExample::BuyCar>(KV_DevPanelAttribute("", "")),
    TaggedMethod::Of<&ButtonActionExample::ClearSave>(KV_DevPanelAttribute("", "")),
};

// Defined here because the linker leaves out a file that nothing calls into, tags and all.
ButtonActionExample::ButtonActionExample() = default;

void ButtonActionExample::BuyMixer(int price) { Log::Info("ButtonActionExample: Buy mixer for {0}.", price); }

void ButtonActionExample::BuyCar(float discount) {
    Log::Info("ButtonActionExample: Buy car with {0} discount.", NumberText::Percent(discount).View());
}

void ButtonActionExample::ClearSave() { Log::Info("ButtonActionExample: Clear save requested."); }

}  // namespace KV_DevPanel::ButtonActions::Examples
