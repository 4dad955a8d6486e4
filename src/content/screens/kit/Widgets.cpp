/*
 * Makes the nodes, rectangles, images, labels and buttons of a screen, the larger widgets out of
 * the smaller. AddGroup applies a Place to a new child, and the other Add functions reach it
 * directly or through one another, then add their components. Behaviour lives in small components:
 * SinkingFace answers a button's press and release, and Dimmer fades a modal in. The references
 * returned point into the node tree, and callers use them to fill or bind what was built.
 */
#include "content/screens/kit/Widgets.h"

#include "content/art/Icons.h"
#include "content/screens/kit/Followers.h"
#include "content/screens/kit/UiMotions.h"
#include "monetization/ads/RewardedAdButton.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"

namespace {

constexpr float kLabelOutline = 0.1f;
constexpr float kLabelDrop = 0.055f;
// The colour the Dimmer fades to, and the one AddModal starts with.
constexpr Color kDimmed = Color::Hex(0x071058, 0.82f);
constexpr float kDimSeconds = 0.2f;

// AddIcon names nodes with this and AddRewardedButton searches by it, so both must go through
// here.
std::string IconName(const Sprite& sprite) { return sprite.name + "Icon"; }

// Draws a button up or down: swaps the sprite and lowers the face by the same travel, so whatever
// hangs from the face moves along.
class SinkingFace final : public Component {
public:
    void Show(bool pressed) {
        image->sprite = pressed ? &Art::ButtonDown(hue) : &Art::ButtonUp(hue);
        // At rest this is half the lip, exactly the position that Place::Inside gives the face in
        // AddButton. If the two differed, the face would jump on the first release.
        face->SetAnchoredPosition({0, Art::kButtonLip / 2 - (pressed ? Art::kButtonTravel : 0)});
    }

    Hue hue{};
    Ref<Image> image;
    Ref<UiRect> face;
};

// Fades its image in from clear each time the node is enabled.
class Dimmer final : public Component {
public:
    void OnEnable() override {
        image->color = kDimmed.WithAlpha(0);
        const auto get = [this] { return image->color; };
        const auto set = [this](Color color) { image->color = color; };
        // On real time, so that the fade still runs while the game's clock is stopped.
        Tweens::ColorValue(*this, get, set, kDimmed, kDimSeconds).OnRealTime();
    }
    // Ends a fade that is still running, or a quick reopening would leave two tweens writing the
    // same colour.
    void OnDisable() override { Tweens::KillAll(*this); }

    Ref<Image> image;
};

}  // namespace

namespace Widgets {

Node& CreateCanvas(std::string name, int sortOrder) {
    Node& node = Node::Create(std::move(name));
    node.Add<UiRect>();
    node.Add<Canvas>().sortOrder = sortOrder;
    return node;
}

Node& AddGroup(Node& parent, std::string name, const Place& place) {
    Node& node = parent.AddChild(std::move(name));
    UiRect& rect = node.Add<UiRect>();
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    // Place's offsets are to the rectangle's middle, so they hold only with this pivot. It also
    // makes scaling and turning go about the middle.
    rect.SetPivot(Anchor::kMiddle);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return node;
}

// The node must carry a UiRect, as those from AddGroup and CreateCanvas do; the result is not
// checked.
UiRect& RectOf(const Node& node) { return *node.Get<UiRect>(); }

Image& AddImage(Node& parent, std::string name, const Place& place, const Sprite* sprite, Color color) {
    Image& image = AddGroup(parent, std::move(name), place).Add<Image>();
    // Kept by address, so the sprite must live as long as the image does.
    image.sprite = sprite;
    image.color = color;
    return image;
}

Image& AddSurface(Node& parent, std::string name, const Place& place, const Sprite* sprite, Color color) {
    Image& image = AddImage(parent, std::move(name), place, sprite, color);
    image.takesPointer = true;
    return image;
}

Image& AddIcon(Node& parent, const Sprite& sprite, const Place& place) {
    Image& image = AddImage(parent, IconName(sprite), place, &sprite);
    image.preserveAspect = true;
    return image;
}

Label& AddLabel(Node& parent, std::string name, const Place& place, std::string_view text, float size, Color color) {
    Label& label = AddGroup(parent, std::move(name), place).Add<Label>();
    label.style = {.size = size, .outline = kLabelOutline, .outlineColor = Palette::kInk};
    label.style.drop = kLabelDrop;
    label.color = color;
    label.SetText(text);
    return label;
}

Label& AddText(Node& parent, std::string name, const Place& place, std::string_view text, float size, Color color) {
    Label& label = AddLabel(parent, std::move(name), place, text, size, color);
    // Replaces the whole style, so the outline and drop that AddLabel set fall back to the
    // defaults.
    label.style = {.size = size, .fit = TextStyle::Fit::Wrap};
    return label;
}

Node& AddTag(Node& parent, std::string name, const Place& place) {
    // One that sticks out of a control belongs to it, and must not start the run behind it.
    return AddSurface(parent, std::move(name), place, &Art::kTag).GetNode();
}

Button& AddTouchArea(Node& parent, std::string name, const Place& place) {
    return AddSurface(parent, std::move(name), place, nullptr, kClear).GetNode().Add<Button>();
}

// The surface takes the pointer and carries the components, while the face is an empty group above
// the lip for the caller to fill. Children of the button's own node stay put when it is pressed.
ChunkyButton AddButton(Node& parent, std::string name, const Place& place, Hue hue) {
    Image& image = AddSurface(parent, std::move(name), place, &Art::ButtonUp(hue));
    Node& node = image.GetNode();
    Node& face = AddGroup(node, "Face", Place::Inside(0, Art::kButtonLip, 0, 0));

    auto& sinking = node.Add<SinkingFace>();
    sinking.hue = hue;
    sinking.image = image;
    sinking.face = RectOf(face);
    Button& button = node.Add<Button>();
    button.onPress.Bind(sinking, &SinkingFace::Show, true);
    button.onRelease.Bind(sinking, &SinkingFace::Show, false);
    return {button, face};
}

Button& AddTextButton(Node& parent, std::string name, const Place& place, Hue hue, std::string_view text,
                      const Sprite* icon) {
    constexpr float kMargin = 28;
    // Icon and text are sized from this, so the place needs a fixed height; a stretched one such
    // as Whole() has a sizeDelta of 0. At a height of 100 the icon is 56 wide and spans 28 to 84,
    // the caption begins at 92.4, and the text size is 41. Without an icon the caption has 28 on
    // both sides.
    const float height = place.sizeDelta.y;
    const float iconSize = icon ? height * 0.56f : 0;
    const auto [button, face] = AddButton(parent, std::move(name), place, hue);
    if (icon) AddIcon(face, *icon, Place::At(Anchor::kLeft, {kMargin + iconSize / 2, 0}, Vec2(iconSize)));
    AddLabel(face, "Caption", Place::Inside(kMargin + iconSize * 1.15f, 0, kMargin, 0), text, height * 0.41f);
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Place& place, Hue hue, const Sprite& icon) {
    const auto [button, face] = AddButton(parent, std::move(name), place, hue);
    AddIcon(face, icon, Place::Whole(18));
    return button;
}

Button& AddRewardedButton(Node& parent, std::string name, const Place& place, std::string_view text) {
    Button& button = AddTextButton(parent, std::move(name), place, Hue::Orange, text, &Art::kAdvertisement);
    auto& rewarded = button.GetNode().Add<RewardedAdButton>();
    // The icon sits under the face and is found by name. The result is used unchecked, so the text
    // button must be built with this same sprite.
    rewarded.adIconImage = button.GetNode().Find(IconName(Art::kAdvertisement))->Get<Image>();
    rewarded.recheckingTime = 0;  // Every frame, since the fail panel stops the clock.
    rewarded.useSameColor = true;
    rewarded.clockWiseLoadingIconRotation = true;
    return button;
}

MenuEntry AddMenuEntry(Node& parent, std::string name, const Place& place, Hue hue, const Sprite& picture,
                       std::string captionName) {
    const auto [button, face] = AddButton(parent, std::move(name), place, hue);
    Node& icon = AddIcon(face, picture, Place::Middle({0, 4}, {108, 108})).GetNode();
    // Hung from the button and not from its face, so it does not sink. Its middle is 2 below the
    // lower edge, so it reaches from 28 below to 24 above.
    Node& tag = AddTag(button.GetNode(), "Tag", Place::Bottom(-2, {184, 52}));
    Label& caption = AddLabel(button.GetNode(), std::move(captionName), Place::Bottom(-2, {160, 52}), "", 34);
    // The caption begins empty, so the tag stays hidden until a text is set. The button is the
    // host, since a hidden tag could not bring itself back.
    Followers::ShowWithText(button.GetNode(), tag, caption);
    return {button, icon, caption};
}

UiRect& AddBar(Node& parent, std::string fillName, Vec2 anchor, Vec2 offset, Vec2 size, Color color) {
    constexpr Color kTrack = Color::Hex(0x2E3A80);
    constexpr float kFrame = 7;
    Node& bar = AddGroup(parent, "Bar", Place::At(anchor, offset, size));
    Node& track = AddImage(bar, "Track", Place::Whole(), nullptr, kTrack).GetNode();
    track.Add<Mask>();
    // Full size and moved, not stretched: the mask on the track hides what lies outside. For a
    // width of 300, x is -300 when empty, -150 at half and 0 when full.
    Image& fill = AddImage(track, std::move(fillName), Place::Middle({-size.x, 0}, size), &Art::kBarFill, color);
    // A child of the bar, outside the mask, because the negative margin makes it stand out 7 units
    // on every side.
    AddImage(bar, "Frame", Place::Whole(-kFrame), &Art::kBarFrame);
    return RectOf(fill.GetNode());
}

Node& AddModal(Node& parent, std::string name) {
    Image& shade = AddSurface(parent, std::move(name), Place::Whole(), nullptr, kDimmed);
    // Switched off before the Dimmer is added, so that its OnEnable cannot run until the image
    // below is set.
    shade.SetActive(false);
    shade.GetNode().Add<Dimmer>().image = shade;
    return shade.GetNode();
}

Node& AddDialog(Node& parent, std::string_view title, Vec2 size, Hue hue) {
    Node& dialog = AddImage(parent, "Dialog", Place::Middle({0, -20}, size), &Art::kPanel).GetNode();
    // Leaves 120 units of the panel free on each side, so the dialog must be wider than 240.
    AddRibbon(dialog, Place::Top(8, {size.x - 240, 170}), title, hue);
    UiMotions::Add(dialog, UiMotions::PopIn());
    return dialog;
}

Node& AddRibbon(Node& parent, const Place& place, std::string_view title, Hue hue) {
    Node& ribbon = AddImage(parent, "Ribbon", place, &Art::Ribbon(hue)).GetNode();
    // The larger margin below lifts the title 19 units above the ribbon's middle; a ribbon 170
    // high leaves it 112.
    AddLabel(ribbon, "Title", Place::Inside(104, 48, 104, 10), title, 76);
    return ribbon;
}

Button& AddCloseButton(Node& dialog, std::string name) {
    // The middle is 24 inside both edges, so half of 128 less 24 leaves the button 40 beyond the
    // corner.
    const Place corner = Place::At(Anchor::kTopRight, {-24, -24}, Vec2(kControlSize));
    return AddIconButton(dialog, std::move(name), corner, Hue::Red, Art::kCross);
}

void AddShine(Node& parent, const Place& place, Color color) {
    // The glow stays still and only the rays on it turn. It gets 0.7 of the given alpha, so it is
    // fainter than they are.
    Node& shine = AddImage(parent, "Shine", place, &Art::kGlow, color.WithAlpha(color.a * 0.7f)).GetNode();
    UiMotions::Add(AddImage(shine, "Rays", Place::Whole(), &Art::kRays, color).GetNode(), UiMotions::Spin());
}

}  // namespace Widgets
