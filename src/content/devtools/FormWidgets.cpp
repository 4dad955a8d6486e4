/*
 * Assembles form controls from surfaces, images and labels under a parent that the caller gives,
 * and answers the component or node that the caller goes on to fill. The input field and the text
 * area differ only in style and paper: both lay a masked view inside a framed well. The dropdown
 * uses the same well for its closed state, but keeps its list and its option row under a separate
 * template node. A scrolling stack is a masked view whose content is an ordinary stack, so both
 * grow by the same rules.
 */
#include "content/devtools/FormWidgets.h"

#include "content/art/Icons.h"
#include "platform/ui/Mask.h"
#include "platform/ui/StackLayout.h"

namespace Widgets {

namespace {
constexpr float kFrameWidth = 4;
constexpr float kTextMargin = 18;
constexpr float kTextAreaSize = 34;
constexpr Vec2 kTabSize{284, 92};
constexpr float kOptionHeight = 80;
constexpr float kLongestList = 520;

// A framed sheet that takes the pointer.
Node& AddWell(Node& parent, std::string name, const Place& place, Color paper) {
    // The paper lies 4 inside the ink surface, so what shows of the surface is an even border. The
    // answer is the frame's node, so whatever a caller adds comes after the paper.
    Image& frame = AddSurface(parent, std::move(name), place, &Art::kRoundedSmall, Palette::kSoftInk);
    AddImage(frame.GetNode(), "Paper", Place::Whole(kFrameWidth), &Art::kRoundedSmall, paper);
    return frame.GetNode();
}

InputField& AddField(Node& well, const TextStyle& style, std::string_view placeholder) {
    constexpr float kViewMargin = 10;
    // The text margin of 18 is split in two: the mask cuts at 10 from the well's edge and the text
    // begins 8 further in. Glyphs and the caret can so reach a little past the text's rectangle
    // before they are cut.
    Node& view = AddGroup(well, "View", Place::Whole(kViewMargin));
    view.Add<Mask>();
    const auto addText = [&](std::string name, std::string_view text, Color color) -> Label& {
        Label& label = AddText(view, std::move(name), Place::Whole(kTextMargin - kViewMargin), text, style.size, color);
        // Replaces the whole style that AddText set up, so the placeholder and the typed text
        // agree in size, alignment and fit.
        label.style = style;
        return label;
    };

    auto& field = well.Add<InputField>();
    field.placeholder = addText("Placeholder", placeholder, Palette::kSteel.body).GetNode();
    field.textLabel = addText(well.Name() + "Text", "", Palette::kInk);
    // A child of the text label, so its position is relative to the text. It begins with no size
    // and shows nothing until it is given one.
    field.caret =
        AddImage(field.textLabel->GetNode(), "Caret", Place::Middle({0, 0}, {0, 0}), nullptr, Palette::kBlue.body);
    return field;
}

Button& AddOption(Node& parent) {
    Image& option = AddSurface(parent, "Option", Place::TopStrip(kOptionHeight), nullptr);
    AddCaption(option.GetNode(), "Caption", Place::Inside(kTextMargin, 0, kTextMargin, 0), "");
    Button& button = option.GetNode().Add<Button>();
    // The button's state colours are meant for the row's own surface, so that must be its target.
    button.targetGraphic = option;
    button.colors.highlightedColor = Palette::kPaper.body;
    button.colors.pressedColor = Palette::kRow;
    return button;
}
}  // namespace

Label& AddCaption(Node& parent, std::string name, const Place& place, std::string_view text, Color color) {
    Label& label = AddText(parent, std::move(name), place, text, kFormTextSize, color);
    // The assignment replaces the style whole, which is why the size is given again. With markup
    // off, text that holds tags shows as it was typed.
    label.style = {.size = kFormTextSize, .align = TextStyle::Align::Left, .markup = false};
    return label;
}

Image& AddFormRow(Node& parent, std::string name, const Place& place) {
    return AddSurface(parent, std::move(name), place, &Art::kRounded, Palette::kRow);
}

Node& AddBadge(Node& row, std::string name, std::string_view text, Hue hue) {
    const Place place = Place::At(Anchor::kRight, {-134, 4}, {240, 92});
    Node& badge = AddImage(row, std::move(name), place, &Art::ButtonDown(hue)).GetNode();
    AddLabel(badge, "State", Place::Inside(20, 0, 20, 4), text, kFormTextSize);
    return badge;
}

Tab AddTab(Node& parent, std::string name) {
    Image& tab =
        AddSurface(parent, std::move(name), Place::Middle({0, 0}, kTabSize), &Art::kRounded, Palette::kSteel.dark);
    Node& node = tab.GetNode();
    Node& highlight = AddImage(node, "Highlight", Place::Whole(), &Art::ButtonUp(Hue::Orange)).GetNode();
    // Hidden at first, so a new tab looks unselected. It is added ahead of the caption, which
    // therefore lies over it once it is shown.
    highlight.SetActive(false);
    Label& label = AddLabel(node, "Caption", Place::Inside(20, 8, 20, 0), "", kFormTextSize);
    Button& button = node.Add<Button>();
    button.targetGraphic = tab;
    return {button, highlight, label};
}

InputField& AddInputField(Node& parent, std::string name, const Place& place, std::string_view placeholder) {
    // Overflow keeps a long entry on one line at full size, and the mask from AddField cuts off
    // what runs past the view.
    const TextStyle style{.size = kFormTextSize, .align = TextStyle::Align::Left, .fit = TextStyle::Fit::Overflow};
    return AddField(AddWell(parent, std::move(name), place, kWhite), style, placeholder);
}

InputField& AddTextArea(Node& parent, std::string name, const Place& place, std::string_view placeholder, Color paper) {
    // These values go by position, so they must keep the order in which TextStyle declares its
    // members. Text starts at the top left and wraps, unlike that of the single-line field.
    const TextStyle style{kTextAreaSize, TextStyle::Align::Left, TextStyle::VerticalAlign::Top, TextStyle::Fit::Wrap};
    InputField& field = AddField(AddWell(parent, std::move(name), place, paper), style, placeholder);
    field.multiLine = true;
    return field;
}

Dropdown& AddDropdown(Node& parent, std::string name, const Place& place) {
    constexpr float kArrowSize = 36;
    Node& well = AddWell(parent, std::move(name), place, kWhite);
    auto& dropdown = well.Add<Dropdown>();
    // The right inset is 2 * 36 = 72, twice the arrow's size, so a long caption stops short of the
    // arrow.
    dropdown.captionText = AddCaption(well, "captionText", Place::Inside(kTextMargin, 0, 2 * kArrowSize, 0), "");
    // The play sign points right; a quarter turn clockwise makes it point down.
    AddIcon(well, Art::kPlay, Place::At(Anchor::kRight, {-kArrowSize, 0}, Vec2(kArrowSize)))
        .GetNode()
        .SetLocalRotation(Euler({0, 0, -90}));

    Node& templates = Node::CreateTemplate("Dropdown");
    // Has a height of 520 but a width of 0, so the list needs a width before it can show.
    Node& list =
        AddImage(templates, "List", Place::Middle({0, 0}, {0, kLongestList}), nullptr, Palette::kSoftInk).GetNode();
    // Gaps of 2 between the options let the list's ink show through as dividing lines.
    Node& options = AddStack(list, "Options", kFrameWidth / 2);
    options.Get<StackLayout>()->padding = kFrameWidth;
    // The stack stretches across the list, so a size delta of -8 leaves 4 of ink at the left and 4
    // at the right.
    RectOf(options).SetSizeDelta({-2 * kFrameWidth, 0});
    list.Add<Mask>();
    dropdown.listTemplate = list.Add<ScrollView>();
    dropdown.listTemplate->content = RectOf(options);
    // Made beside the list and not in its stack, so the stack itself starts empty.
    dropdown.optionTemplate = AddOption(templates);
    return dropdown;
}

Node& AddStack(Node& parent, std::string name, float spacing, bool horizontal) {
    // Each start is stretched across one axis and has no extent along the other: full width and no
    // height for a column, full height and no width for a row.
    const Place start = horizontal ? Place{Anchor::kBottomLeft, Anchor::kTopLeft} : Place::TopStrip(0);
    Node& node = AddGroup(parent, std::move(name), start);
    // The pivot sits on the starting edge, so added length goes only away from it. With a central
    // pivot, half of any growth would run out past the start.
    RectOf(node).SetPivot(horizontal ? Anchor::kLeft : Anchor::kTop);
    auto& stack = node.Add<StackLayout>();
    stack.horizontal = horizontal;
    stack.spacing = spacing;
    return node;
}

ScrollView& AddScrollingStack(Node& parent, std::string name, const Place& place, float spacing, bool horizontal) {
    Node& node = AddGroup(parent, std::move(name), place);
    node.Add<Mask>();
    auto& view = node.Add<ScrollView>();
    // The view and its stack take the same flag. If they differed, the content would grow along an
    // axis that the view does not scroll.
    view.horizontal = horizontal;
    view.content = RectOf(AddStack(node, "Content", spacing, horizontal));
    return view;
}

}  // namespace Widgets
