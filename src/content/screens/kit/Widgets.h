#pragma once

#include <string>
#include <string_view>

#include "content/art/Frames.h"
#include "content/art/Palette.h"
#include "content/screens/kit/Place.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

// The kit that every screen is built from. Each Add makes a child of `parent`, over the earlier ones.
namespace Widgets {

// The side of a square button; no control for players is smaller.
inline constexpr float kControlSize = 128;
// Of the one button in a screen's top left corner.
inline constexpr Place kCornerButton = Place::At(Anchor::kTopLeft, {108, -104}, Vec2(kControlSize));

// Of a menu entry, and how far the first one on each side is from the screen's top and from its side.
inline constexpr Vec2 kMenuEntrySize{144, 152};
inline constexpr Vec2 kMenuEntryMargin{36, 236};

Node& CreateCanvas(std::string name, int sortOrder = 0);
// A bare rectangle.
Node& AddGroup(Node& parent, std::string name, const Place& place = Place::Whole());
UiRect& RectOf(const Node& node);

// A null sprite is a plain rectangle.
Image& AddImage(Node& parent, std::string name, const Place& place, const Sprite* sprite, Color color = kWhite);
// An image that takes the pointer.
Image& AddSurface(Node& parent, std::string name, const Place& place, const Sprite* sprite, Color color = kWhite);
// Keeps its shape, and is named after its sprite.
Image& AddIcon(Node& parent, const Sprite& sprite, const Place& place);

// One heavy, outlined line, which shrinks to fit.
Label& AddLabel(Node& parent, std::string name, const Place& place, std::string_view text, float size,
                Color color = kWhite);
// Dark, wrapping text for paper.
Label& AddText(Node& parent, std::string name, const Place& place, std::string_view text, float size,
               Color color = Palette::kInk);

// A dark plate with round ends, for a short text that must read against anything. At least 48 by 48.
Node& AddTag(Node& parent, std::string name, const Place& place);

// A control that is not drawn itself.
Button& AddTouchArea(Node& parent, std::string name, const Place& place);

// A chunky button. What is put on its face sinks with it.
struct ChunkyButton {
    Button& button;
    Node& face;
};
ChunkyButton AddButton(Node& parent, std::string name, const Place& place, Hue hue);
Button& AddTextButton(Node& parent, std::string name, const Place& place, Hue hue, std::string_view text,
                      const Sprite* icon = nullptr);
Button& AddIconButton(Node& parent, std::string name, const Place& place, Hue hue, const Sprite& icon);
// Plays a rewarded advertisement, and says so.
Button& AddRewardedButton(Node& parent, std::string name, const Place& place, std::string_view text);

// A button at a side of the menu: a picture, and a caption that hangs from its lower edge.
struct MenuEntry {
    Button& button;
    Node& picture;
    Label& caption;
};
MenuEntry AddMenuEntry(Node& parent, std::string name, const Place& place, Hue hue, const Sprite& picture,
                       std::string captionName);

// A bar. Answers its fill, which is full at an anchored x of 0 and empty at minus `size.x`.
UiRect& AddBar(Node& parent, std::string fillName, Vec2 anchor, Vec2 offset, Vec2 size, Color color);

// A whole screen that dims what is behind it and takes its taps. It begins hidden.
Node& AddModal(Node& parent, std::string name);
// A sheet in the middle of `parent` that pops in when shown. Its title's ribbon covers the top 80 units.
Node& AddDialog(Node& parent, std::string_view title, Vec2 size, Hue hue = Hue::Blue);
Node& AddRibbon(Node& parent, const Place& place, std::string_view title, Hue hue);
// On the top right corner of a dialog.
Button& AddCloseButton(Node& dialog, std::string name);
// Slowly turning beams, for behind a prize.
void AddShine(Node& parent, const Place& place, Color color);

}  // namespace Widgets
