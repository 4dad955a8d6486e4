/*
 * Builds the A/B test dialog and wires it to one AbTestPanelHandler. Each Add function lays out
 * one band of the dialog, stores the widgets the handler works with in its fields and binds the
 * buttons to its methods. AddAbTestPanel puts the bands together and activates the panel only when
 * all those fields are filled.
 */
#include "content/devtools/AbTestPanel.h"

#include "ab_testing/AbTestPanelHandler.h"
#include "ab_testing/AbTestSelectionButton.h"
#include "content/art/Icons.h"
#include "content/devtools/FormWidgets.h"

using namespace Widgets;
using Kv::Abtesting::AbTestPanelHandler;

namespace {

constexpr Vec2 kDialogSize{980, 1680};
// Room for the nine lines of the longest record.
constexpr float kJsonHeight = 408;

// A band as wide as the form, with `drop` measured from the dialog's top to the band's middle. The
// text area at 616, 408 high, thus covers 412 to 820 and stays clear of the stepper at 900.
Place Line(float drop, float height = kFormRowHeight) { return Place::Top(drop, {kFormWidth, height}); }

// The tab is built once under a template node, outside the dialog, and given to the handler as its
// prefab. The dialog itself gets only the empty stack that becomes the handler's `content`.
void AddTestChoice(Node& dialog, AbTestPanelHandler& handler) {
    const auto [button, highlight, label] = AddTab(Node::CreateTemplate("AbTestPanel"), "Test");
    label.style = {.size = kFormTextSize};  // It turns black, so it has no outline.
    auto& selection = button.GetNode().Add<AbTestSelectionButton>();
    selection.selectionHighlighter = highlight;
    selection.testName = label;
    button.onClick.Bind(selection, &AbTestSelectionButton::OnSelection);

    handler.prefab = selection;
    handler.content = AddScrollingStack(dialog, "Tests", Line(280), 14, true).content->GetNode();
}

// The whole row is the button, with the row's own image as its graphic. The two badges are given
// no place of their own, so they share one spot and stand for alternatives.
void AddModeSwitch(Node& dialog, AbTestPanelHandler& handler) {
    Image& row = AddFormRow(dialog, "OnlineFetchingStatus", Line(160));
    Node& node = row.GetNode();
    AddCaption(node, "Title", Place::Inside(30, 0, 280, 0), "Values at the next start");
    handler.fetchingIndicatorOn = AddBadge(node, "fetchingIndicatorOn", "Remote", Hue::Green);
    handler.fetchingIndicatorOff = AddBadge(node, "fetchingIndicatorOff", "Local", Hue::Purple);
    Button& button = node.Add<Button>();
    button.targetGraphic = row;
    button.onClick.Bind(handler, &AbTestPanelHandler::OnlineFetchingStatus);
}

void AddTextInUse(Node& dialog, AbTestPanelHandler& handler) {
    // The caption and the description share one line: the caption names it, and the description is
    // aligned right to keep out of its way.
    AddCaption(dialog, "InUse", Line(378), "In use");
    handler.Description = AddCaption(dialog, "Description", Line(378), "", Palette::kSoftInk);
    handler.Description->style = {.size = 32, .align = TextStyle::Align::Right};
    handler.testJson = AddTextArea(dialog, "testJson", Line(616, kJsonHeight), "", Palette::kPaper.body);
    // This area only displays the record in use; typing belongs in modifiedJson further down.
    handler.testJson->interactable = false;
}

void AddVariantEditor(Node& dialog, AbTestPanelHandler& handler) {
    Node& stepper = AddGroup(dialog, "Variants", Line(900));
    AddFormRow(stepper, "Strip", Place::Inside(134, 0, 134, 0));
    // Insets run left, bottom, right, top, so this small title sits in the upper part of the strip
    // and the variant's name below it.
    AddCaption(stepper, "Title", Place::Inside(130, 62, 130, 4), "Variant", Palette::kSoftInk).style = {.size = 26};
    handler.variantNameText = AddCaption(stepper, "variantNameText", Place::Inside(130, 0, 130, 30), "");
    // Markup is off so that a variant's name appears exactly as written. Assigning a whole style
    // also puts every field not named here back to its default.
    handler.variantNameText->style = {.size = 48, .markup = false};
    // Makes the left and the right arrow from one icon, mirrored by a negative x scale for the
    // left. Each button is 120 wide with its middle 60 from the edge, so it ends 14 short of the
    // strip, which is inset by 134.
    for (const bool forward : {false, true}) {
        const Place end = Place::At(forward ? Anchor::kRight : Anchor::kLeft, {forward ? -60 : 60, 0}, {120, 112});
        const auto [button, face] =
            AddButton(stepper, forward ? "ChangeVariants.true" : "ChangeVariants.false", end, Hue::Blue);
        AddIcon(face, Art::kPlay, Place::Whole(20)).GetNode().SetLocalScale({forward ? 1 : -1, 1, 1});
        button.onClick.Bind(handler, &AbTestPanelHandler::ChangeVariants, forward);
    }

    handler.modifiedJson =
        AddTextArea(dialog, "modifiedJson", Line(1176, kJsonHeight), "Type a record, or pick a variant", kWhite);
    handler.modifiedJson->onValueChanged.Bind(handler, &AbTestPanelHandler::OnChangesAppliedToTestJson);
}

void AddActions(Node& dialog, AbTestPanelHandler& handler) {
    // The handler keeps the node rather than the text, as the warning is switched on and off as a
    // whole. It starts hidden.
    handler.restartWarning = AddText(dialog, "restartWarning", Line(1432), "Restart the game for this to take effect",
                                     kFormTextSize, Palette::kRed.body)
                                 .GetNode();
    handler.restartWarning->SetActive(false);

    AddTextButton(dialog, "OnCLickClearTest", Place::At(Anchor::kBottom, {-290, 128}, {300, 132}), Hue::Steel, "Clear")
        .onClick.Bind(handler, &AbTestPanelHandler::OnCLickClearTest);
    // Clear covers -290 ± 150 and this button 162 ± 278, so the pair runs from -440 to 440 with a
    // gap of 24.
    Button& apply = AddTextButton(dialog, "OnApplyTest", Place::At(Anchor::kBottom, {162, 128}, {556, 132}), Hue::Green,
                                  "Apply locally");
    apply.targetGraphic = apply.GetNode().Get<Image>();
    apply.onClick.Bind(handler, &AbTestPanelHandler::OnApplyTest);
    handler.applyTestButton = apply;
}

}  // namespace

void AddAbTestPanel(Node& canvas) {
    Node& panel = AddModal(canvas, "AbTestPanel");
    auto& handler = panel.Add<AbTestPanelHandler>();
    Node& dialog = AddDialog(panel, "A/B tests", kDialogSize, Hue::Purple);
    AddCloseButton(dialog, "EnableHandlerPanel.false")
        .onClick.Bind(handler, &AbTestPanelHandler::EnableHandlerPanel, false);
    AddModeSwitch(dialog, handler);
    AddTestChoice(dialog, handler);
    AddTextInUse(dialog, handler);
    AddVariantEditor(dialog, handler);
    AddActions(dialog, handler);
    // Must come last: the panel has to be active for its handler to start, and the handler then
    // hides it.
    panel.SetActive(true);
}
