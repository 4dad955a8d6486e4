/*
 * A list button that knows its test's type and its panel, both of which the panel fills in before
 * it switches the button on.
 */
#pragma once

#include "ab_testing/AbTestType.h"
#include "platform/core/Component.h"

class Label;

namespace Kv::Abtesting {
class AbTestPanelHandler;
}

// One test in the A/B panel's list.
class AbTestSelectionButton final : public Component {
public:
    void OnSelection();
    void ShowSelected(bool selected);

    Ref<Node> selectionHighlighter;
    Ref<Label> testName;
    Ref<Kv::Abtesting::AbTestPanelHandler> abTestPanelHandler;
    KV::AbTesting::AbTestType type = KV::AbTesting::AbTestType::None;
};
