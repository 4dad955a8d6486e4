#pragma once

#include "platform/core/Node.h"
#include "platform/ui/Label.h"

// Makes one label say what another does.
class EchoedText final : public Component {
public:
    void LateUpdate() override { echo->SetText(source->Text()); }

    Ref<Label> source, echo;
};

// Hides something, such as an amount's icon, while a label is empty.
class ShownWithText final : public Component {
public:
    void LateUpdate() override { companion->SetActive(!label->Text().empty()); }

    Ref<Label> label;
    Ref<Node> companion;
};
