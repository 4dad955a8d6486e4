#pragma once

#include "content/screens/kit/Widgets.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"

// The denser widgets that only the testers' panels use.
namespace Widgets {

inline constexpr float kFormWidth = 880;
inline constexpr float kFormRowHeight = 104;
inline constexpr float kFormTextSize = 38;

// One dark line from the left edge, which shrinks to fit.
Label& AddCaption(Node& parent, std::string name, const Place& place, std::string_view text,
                  Color color = Palette::kInk);
// A tinted strip that takes the pointer.
Image& AddFormRow(Node& parent, std::string name, const Place& place);
// Says what state a row is in, at its right end.
Node& AddBadge(Node& row, std::string name, std::string_view text, Hue hue);

struct Tab {
    Button& button;
    // Its first child, which begins hidden.
    Node& highlight;
    Label& label;
};
Tab AddTab(Node& parent, std::string name);

InputField& AddInputField(Node& parent, std::string name, const Place& place, std::string_view placeholder);
InputField& AddTextArea(Node& parent, std::string name, const Place& place, std::string_view placeholder, Color paper);
Dropdown& AddDropdown(Node& parent, std::string name, const Place& place);

// Grows downward, or to the right, from the start of its parent, and fills it the other way.
Node& AddStack(Node& parent, std::string name, float spacing, bool horizontal = false);
// Its content is a stack.
ScrollView& AddScrollingStack(Node& parent, std::string name, const Place& place, float spacing,
                              bool horizontal = false);

}  // namespace Widgets
