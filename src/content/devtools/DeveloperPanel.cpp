/*
 * Builds the developer panel: a faint opener in the corner of the canvas, and a modal with a row
 * of tabs above a scrolling area of pages. The rows aren't placed in the dialog here. One pattern
 * for each kind of row is built under a template node and handed to DevPanelPopulator, together
 * with the parents for tabs and content. Each pattern carries its own handler, already bound to
 * its controls.
 */
#include "content/devtools/DeveloperPanel.h"

#include "content/art/Icons.h"
#include "content/art/Painter.h"
#include "content/devtools/FormWidgets.h"
#include "dev_panel/DevPanelPopulator.h"
#include "dev_panel/handlers/ButtonHandlers.h"
#include "dev_panel/handlers/DevPanelHandler.h"
#include "dev_panel/handlers/EnumHandler.h"
#include "dev_panel/handlers/TextHandlers.h"

using namespace Widgets;
using namespace KV_DevPanel::Handlers;

namespace {

constexpr Vec2 kDialogSize{980, 860};
// Lifts the dialog off the centre, which leaves the lower part of the panel free for the caller's
// own card.
constexpr float kDialogRise = 300;
constexpr float kGap = 14;

// A row has its label on the left, its field in the middle and a confirm button or a second field on the right.
constexpr Place kRowPlace = Place::Middle({0, 0}, {kFormWidth, kFormRowHeight});
// The label's right edge is inset from the right, but the field starts 350 from the left, so the
// two stay apart only while the form is at most 890 wide.
constexpr Place kLabelPlace = Place::Inside(30, 0, 540, 0);
constexpr Place kFieldPlace = Place::Inside(350, 12, 184, 12);
constexpr Place kWideFieldPlace = Place::Inside(350, 12, 20, 12);
// Starts 710 from the left, while the field beside it ends 184 before the right edge: they would
// overlap in a form wider than 894.
constexpr Place kEndPlace = Place::Inside(710, 12, 20, 12);

void DrawWrench(const Painter& p) {
    // The jaw is cut from the head before the handle is joined on, so the cut can't touch the
    // handle.
    const Shape head = Shape::Circle({0, 26}, 27) - Shape::Box({0, 44}, {21, 46}, 5);
    p.At({0, 0}, 1, -45).Inked(head | Shape::Stroke({{0, 0}, {0, -46}}, 21), kWhite, 6);
}

const Sprite kWrench = Painter::MakeIcon("Wrench", 64, DrawWrench);

// Adds the handler and its label to a row. Handlers that have an `action` field also get a
// component of their ActionType on the same node; for the others that line isn't compiled, so they
// need not declare the type.
template <class Handler>
Handler& AddHandler(Node& row, Label& label) {
    auto& handler = row.Add<Handler>();
    handler.label = label;
    if constexpr (requires { handler.action; }) handler.action = row.Add<typename Handler::ActionType>();
    return handler;
}

// For rows with the label at the left. The label starts empty, since the pattern doesn't know what
// it will stand for.
template <class Handler>
Handler& AddLabelledRow(Node& templates, std::string name) {
    Node& row = AddFormRow(templates, std::move(name), kRowPlace).GetNode();
    return AddHandler<Handler>(row, AddCaption(row, "label", kLabelPlace, ""));
}

// Here the button itself is the row, so the handler goes on the button's node while the label lies
// on its face.
Node& AddSimpleRow(Node& templates) {
    const auto [button, face] = AddButton(templates, "SimpleRow", kRowPlace, Hue::Blue);
    auto& handler =
        AddHandler<SimpleButtonHandler>(button.GetNode(), AddLabel(face, "label", Place::Whole(24), "", 44));
    button.onClick.Bind(handler, &SimpleButtonHandler::OnClickBtn);
    return button.GetNode();
}

// The whole row is the control.
Node& AddBoolRow(Node& templates) {
    auto& handler = AddLabelledRow<BoolHandler>(templates, "BoolRow");
    Node& row = handler.GetNode();
    handler.tTrue = AddBadge(row, "tTrue", "ON", Hue::Green);
    // The badges share one spot, so one has to be hidden; the pattern starts as OFF.
    handler.tTrue->SetActive(false);
    handler.tFalse = AddBadge(row, "tFalse", "OFF", Hue::Steel);
    Button& button = row.Add<Button>();
    button.targetGraphic = row.Get<Image>();
    button.onClick.Bind(handler, &BoolHandler::ToggleValue);
    return row;
}

// Serves every handler that has an `input` field and an ONClickAdd method. That method is bound to
// the tick button, so typing alone doesn't call it.
template <class Handler>
Node& AddTextRow(Node& templates, std::string name, std::string_view placeholder) {
    auto& handler = AddLabelledRow<Handler>(templates, std::move(name));
    Node& row = handler.GetNode();
    handler.input = AddInputField(row, "input", kFieldPlace, placeholder);
    const auto [confirm, face] = AddButton(row, "ONClickAdd", kEndPlace, Hue::Green);
    AddIcon(face, Art::kTick, Place::Whole(8));
    confirm.onClick.Bind(handler, &Handler::ONClickAdd);
    return row;
}

// Without a number the dropdown also takes the room at the end of the row, and intInput stays
// unset.
Node& AddEnumRow(Node& templates, bool withInt) {
    auto& handler = AddLabelledRow<EnumHandler>(templates, withInt ? "EnumWithIntRow" : "EnumRow");
    Node& row = handler.GetNode();
    handler.dropdown = AddDropdown(row, "dropdown", withInt ? kFieldPlace : kWideFieldPlace);
    if (withInt) handler.intInput = AddInputField(row, "intInput", kEndPlace, "0");
    return row;
}

void AddPopulator(Node& dialog) {
    Node& templates = Node::CreateTemplate("DevPanel");
    auto& populator = dialog.Add<DevPanelPopulator>();
    populator.groupPrefab = AddTab(templates, "Tab").button.GetNode();
    populator.simpleRowPrefab = AddSimpleRow(templates);
    populator.intRowPrefab = AddTextRow<IntegerHandler>(templates, "IntRow", "Whole number");
    populator.floatRowPrefab = AddTextRow<FloatHandler>(templates, "FloatRow", "Number");
    populator.boolRowPrefab = AddBoolRow(templates);
    populator.stringRowPrefab = AddTextRow<StringHandler>(templates, "StringRow", "Text");
    populator.enumRowPrefab = AddEnumRow(templates, false);
    populator.enumWithIntRowPrefab = AddEnumRow(templates, true);

    const ScrollView& tabs =
        AddScrollingStack(dialog, "Tabs", Place::Top(160, {kFormWidth, kFormRowHeight}), kGap, true);
    populator.groupButtonParent = tabs.content->GetNode();
    // The dialog's side margin, which lines the pages up with the tabs above: those are set by
    // width, the pages by insets.
    const float side = (kDialogSize.x - kFormWidth) / 2;
    const ScrollView& pages = AddScrollingStack(dialog, "Pages", Place::Inside(side, 60, side, 230), 0);
    // The gap between rows belongs to this inner stack; the outer one has none. It is hidden once
    // it has been handed over.
    populator.contentParent = AddStack(pages.content->GetNode(), "contentParent", kGap);
    populator.contentParent->SetActive(false);
}

// Faint, since it lies over every screen of the game.
Button& AddOpener(Node& canvas) {
    // With its middle 46 from both edges and a size of 92, the touch area reaches right into the
    // corner of the screen.
    Button& opener = AddTouchArea(canvas, "PanelToggle.true", Place::At(Anchor::kBottomLeft, {46, 46}, {92, 92}));
    Image& icon = AddIcon(opener.GetNode(), kWrench, Place::Middle({0, 0}, kWrench.size));
    icon.color.a = 0.55f;
    // The touch area reacts through the wrench, the only picture it has.
    opener.targetGraphic = icon;
    return opener;
}

}  // namespace

// The handler sits on the canvas and not on the modal, so it and the opener stay active while the
// panel is hidden. Returns the modal, so that a caller can add more that opens and closes with it.
Node& AddDeveloperPanel(Node& canvas) {
    auto& handler = canvas.Add<DevPanelHandler>();
    AddOpener(canvas).onClick.Bind(handler, &DevPanelHandler::PanelToggle, true);

    handler.panel = AddModal(canvas, "DevPanel");
    Node& upperPart = AddGroup(*handler.panel, "Rows", Place::Middle({0, kDialogRise}, kDialogSize));
    Node& dialog = AddDialog(upperPart, "Developer", kDialogSize, Hue::Purple);
    AddCloseButton(dialog, "PanelToggle.false").onClick.Bind(handler, &DevPanelHandler::PanelToggle, false);
    AddPopulator(dialog);
    return *handler.panel;
}
