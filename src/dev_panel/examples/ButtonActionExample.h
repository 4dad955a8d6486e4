#pragma once

#include "platform/core/Component.h"
#include "platform/reflection/TaggedMethod.h"

namespace KV_DevPanel::ButtonActions::Examples {

// A sample of tagging private methods. With a group and an object filled in, each would be a working row.
class ButtonActionExample final : public Component {
public:
    ButtonActionExample();

private:
    void BuyMixer(int price);
    void BuyCar(float discount);
    void ClearSave();

    static const TaggedMethod kTaggedMethods[];
};

}  // namespace KV_DevPanel::ButtonActions::Examples
