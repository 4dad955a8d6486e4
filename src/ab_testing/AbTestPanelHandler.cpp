/*
 * Runs the panel in which a tester picks a test, steps through its variants and applies a text.
 * Choosing a test copies its data and fills two parallel lists, the labels and the texts, with
 * variantIndex pointing at the shown entry in both. Stepping only changes the editable text;
 * nothing reaches the manager until it is applied. The apply button follows that text, and the two
 * indicators follow the manager's mode.
 */
#include "ab_testing/AbTestPanelHandler.h"

#include <algorithm>
#include <optional>

#include "ab_testing/AbTestSelectionButton.h"
#include "dev_panel/actions/KV_DevPanelAttribute.h"
#include "platform/core/Node.h"
#include "platform/storage/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

using KV::AbTesting::AbTestManager;
using KV::AbTesting::AbTestType;
using KV::AbTesting::TestJsonBase;
using KV_DevPanel::ButtonActions::KV_DevPanelAttribute;

namespace Kv::Abtesting {

namespace {
const TaggedMethod kOpenAbTesting =
    TaggedMethod::Of<&AbTestPanelHandler::OpenAbTesting>(KV_DevPanelAttribute("AbTest", "Open Ab Testing"));

constexpr std::string_view kUnusableLabel = "Unusable text";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

// A saved text need not be JSON at all: it is kept as it came.
std::optional<std::string> ReadVariantLabel(std::string_view text) {
    try {
        // Reads just the label, whatever the test's type, so the test's own fields are not checked
        // here.
        return Json::ReadText<TestJsonBase>(text).testVariant;
    } catch (const DataError&) {
        return std::nullopt;
    }
}

std::string VariantLabel(std::string_view text) { return ReadVariantLabel(text).value_or(std::string(kUnusableLabel)); }

std::string TextToShow(std::string_view text) {
    // A text that cannot be read is shown untouched, since the formatter drops white space and
    // takes brackets and quotes at their word.
    return ReadVariantLabel(text) ? AbTestPanelHandler::FormatJsonForDisplay(text) : std::string(text);
}
}  // namespace

void AbTestPanelHandler::Start() {
    manager = AbTestManager::Instance;
    SetActive(false);
}

void AbTestPanelHandler::EnableHandlerPanel(bool enable) {
    SetActive(enable);
    if (!enable) return;
    // The buttons are built at the first opening and kept. Each opening selects the first test
    // again, which discards an unapplied edit.
    if (selectionButtons.empty()) BuildSelectionButtons();
    if (!selectionButtons.empty()) OnAbTestSelection(selectionButtons.front()->type);
}

void AbTestPanelHandler::OnAbTestSelection(AbTestType type) {
    for (const Ref<AbTestSelectionButton>& button : selectionButtons) button->ShowSelected(button->type == type);
    ShowFetchingState();
    abTestDatum = manager->GetAbTestObj(type);
    // Comes before FillView, where setting the text counts as a change and can switch the button
    // on again.
    applyTestButton->interactable = false;
    FillView();
}

void AbTestPanelHandler::ChangeVariants(bool isForward) {
    const int count = int(variants.size());
    if (count == 0) return;
    // Adding count - 1 steps back without going below zero: with 3 variants, back from 0 gives (0
    // + 2) % 3 = 2, and forward from 2 gives 0.
    variantIndex = (variantIndex + (isForward ? 1 : count - 1)) % count;
    ShowTest(testStrings[variantIndex]);
}

void AbTestPanelHandler::OnApplyTest() {
    // The text is saved as it stands in the field, tabs and line breaks included. The variants are
    // not rebuilt here, so a new label joins them when the test is next selected.
    manager->OnApplyTestLocally(abTestDatum.AbTestType, modifiedJson->Text());
    restartWarning->SetActive(true);
    applyTestButton->interactable = false;
    testJson->SetText(modifiedJson->Text());
    ShowFetchingState();
}

void AbTestPanelHandler::OnCLickClearTest() {
    modifiedJson->SetText("");
    applyTestButton->interactable = false;
}

// An empty text is not offered for applying, as the manager would take it for no saved text and
// use the default.
void AbTestPanelHandler::OnChangesAppliedToTestJson(std::string_view s) { applyTestButton->interactable = !s.empty(); }

void AbTestPanelHandler::OnlineFetchingStatus() {
    manager->ChangeFetchingState(!manager->isLocally);
    ShowFetchingState();
}

// Works in one pass without parsing. {"a":1,"b":"x, y"} becomes four lines: the opening brace, a
// tab with "a":1 and its comma, a tab with "b":"x, y", and the closing brace. White space outside
// quotes is dropped, so text that was formatted before comes out the same.
std::string AbTestPanelHandler::FormatJsonForDisplay(std::string_view json) {
    std::string shown;
    int depth = 0;
    const auto breakLine = [&] { shown.append(1, '\n').append(depth, '\t'); };

    bool insideQuotes = false, escaped = false;
    for (const char character : json) {
        if (character == '"' && !escaped) insideQuotes = !insideQuotes;
        // True just for the character after an unescaped backslash. A quote after one backslash
        // stays in the string, while a quote after two ends it.
        escaped = character == '\\' && !escaped;

        // A closing quote has already cleared the flag, and is added by the last branch.
        if (insideQuotes) {
            shown += character;
        } else if (character == ',') {
            shown += character;
            breakLine();
        } else if (character == '{' || character == '[') {
            shown += character;
            ++depth;
            breakLine();
        } else if (character == '}' || character == ']') {
            // Kept at zero when there are too many closing brackets, because append would take a
            // negative count for a huge one.
            depth = std::max(depth - 1, 0);
            breakLine();
            shown += character;
        } else if (kWhiteSpace.find(character) == std::string_view::npos) {
            shown += character;
        }
    }
    return shown;
}

void AbTestPanelHandler::BuildSelectionButtons() {
    for (const auto& test : manager->testJsonBases) {
        AbTestSelectionButton& button = Instantiate(*prefab, content.Get());
        button.abTestPanelHandler = *this;
        button.type = test->AbTestType;
        button.testName->SetText(test->testName);
        button.GetNode().SetName("OnSelection." + std::string(EnumName(button.type)));
        button.SetActive(true);
        selectionButtons.push_back(button);
    }
}

// The text in use joins the designers' variants, unless one of them has its label.
void AbTestPanelHandler::FillView() {
    variants.clear();
    testStrings.clear();
    for (const std::string& text : abTestDatum.testStrings) AddVariant(text);

    const std::string applied = manager->GetAppliedTest(abTestDatum.AbTestType);
    // With 3 variants and an unknown label the index becomes 3, which is where AddVariant then
    // puts the text in use.
    variantIndex = int(std::ranges::find(variants, VariantLabel(applied)) - variants.begin());
    if (variantIndex == std::ssize(variants)) AddVariant(applied);

    testJson->SetText(TextToShow(applied));
    // Shows the text in use and not the listed one, since an edited text may carry the label of a
    // designers' variant.
    ShowTest(applied);
    ShowDescription();
}

// The one place where the lists grow, so that an index fits both.
void AbTestPanelHandler::AddVariant(const std::string& text) {
    variants.push_back(VariantLabel(text));
    testStrings.push_back(text);
}

void AbTestPanelHandler::ShowTest(std::string_view text) {
    variantNameText->SetText(variants[variantIndex]);
    modifiedJson->SetText("");  // So that the same text again still counts as a change, and can be applied.
    modifiedJson->SetText(TextToShow(text));
}

void AbTestPanelHandler::ShowDescription() { Description->SetText(manager->GetTestRemarks(abTestDatum.AbTestType)); }

void AbTestPanelHandler::ShowFetchingState() {
    fetchingIndicatorOn->SetActive(!manager->isLocally);
    fetchingIndicatorOff->SetActive(manager->isLocally);
}

}  // namespace Kv::Abtesting
