#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ab_testing/AbTestManager.h"

class AbTestSelectionButton;
class Button;
class InputField;
class Label;

namespace Kv::Abtesting {

// Lets a tester see the text that each test uses, and apply a variant or an edit of one from the next start on. Its
// node must be active when the scene starts, after the manager has.
class AbTestPanelHandler final : public Component {
public:
    void Start() override;

    void OpenAbTesting() { EnableHandlerPanel(true); }
    void EnableHandlerPanel(bool enable);
    void OnAbTestSelection(KV::AbTesting::AbTestType type);
    void ChangeVariants(bool isForward);
    void OnApplyTest();
    void OnCLickClearTest();
    void OnChangesAppliedToTestJson(std::string_view s);
    void OnlineFetchingStatus();

    // A value a line, indented with tabs.
    static std::string FormatJsonForDisplay(std::string_view json);

    Ref<KV::AbTesting::AbTestManager> manager;
    Ref<Node> fetchingIndicatorOn, fetchingIndicatorOff;
    Ref<Node> restartWarning;
    // The text in use, and the one to apply.
    Ref<InputField> testJson, modifiedJson;
    Ref<Label> variantNameText, Description;
    Ref<Button> applyTestButton;
    Ref<AbTestSelectionButton> prefab;
    Ref<Node> content;

private:
    void BuildSelectionButtons();
    void FillView();
    void AddVariant(const std::string& text);
    void ShowTest(std::string_view text);
    void ShowDescription();
    void ShowFetchingState();

    std::vector<Ref<AbTestSelectionButton>> selectionButtons;
    // Labels, and the texts that go with them.
    std::vector<std::string> variants, testStrings;
    KV::AbTesting::AbTestDatum abTestDatum;
    int variantIndex = 0;
};

}  // namespace Kv::Abtesting
