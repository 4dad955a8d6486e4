/*
 * Shows the chosen option in the caption and runs the list that a click opens. Open lays a clear
 * cover over the nearest canvas, fills a copied list under it with a button for each option, then
 * places the list. The cover's button leads to Close and an option's to Choose, which closes as
 * well. The blocker field refers to the cover, so Close has a single node to remove.
 */
#include "platform/ui/Dropdown.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/StackLayout.h"
#include "platform/ui/UiPointer.h"

void Dropdown::SetValueWithoutNotify(int index) {
    if (options.empty()) return;
    // The clamp needs at least one option, since its upper bound would otherwise be -1. With 3
    // options, an index of 7 becomes 2.
    value = std::clamp(index, 0, int(options.size()) - 1);
    if (captionText) captionText->SetText(options[value]);
}

void Dropdown::OnPointerUp(bool clicked) {
    if (clicked && !options.empty()) Open();
}

void Dropdown::Open() {
    Node& cover = UiPointer::Nearest<Canvas>(&GetNode())->GetNode().AddChild("Blocker");
    blocker.value = cover;
    UiRect& rect = cover.Add<UiRect>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    Image& glass = cover.Add<Image>();
    glass.color = kClear;
    glass.takesPointer = true;
    cover.Add<Button>().onClick.Bind(*this, &Dropdown::Close);

    const ScrollView& list = Instantiate(*listTemplate, &cover);
    Node& content = list.content->GetNode();
    for (int i = 0; i < std::ssize(options); ++i) AddOption(i, content);
    // Arranged now and not at the end of the frame, because PlaceList reads the content's height.
    content.Get<StackLayout>()->Arrange();
    PlaceList(list);
}

void Dropdown::Close() {
    // The reference is emptied before the cover is touched, so a further Close, such as the one
    // from OnDisable, finds null and returns.
    Node* cover = std::exchange(blocker.value, nullptr).Get();
    if (!cover) return;
    cover->SetActive(false);
    cover->Destroy();
}

void Dropdown::AddOption(int index, Node& parent) {
    Button& option = Instantiate(*optionTemplate, &parent);
    option.GetNode().SetName(options[index]);
    option.GetNode().FirstChild()->Get<Label>()->SetText(options[index]);
    option.onClick.Bind(*this, &Dropdown::Choose, index);
}

// Below the drop-down and as wide, or above it where the screen ends too soon.
void Dropdown::PlaceList(const ScrollView& list) const {
    const Rect onScreen = GetNode().Get<UiRect>()->ScreenArea();
    // Goes by way of screen pixels into the cover's space, where the list is placed.
    const Rect own{Canvas::FromScreen(*blocker.value, onScreen.min), Canvas::FromScreen(*blocker.value, onScreen.max)};
    UiRect& rect = *list.GetNode().Get<UiRect>();
    const float height = std::min(rect.Size().y, list.content->Size().y);
    // If the canvas ends at -960 and the drop-down at -700, a list 300 high would reach -1000, so
    // it goes above.
    const bool fitsBelow = own.min.y - height >= Canvas::Area().min.y;

    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // A pivot of 1 hangs the list by its top edge from the drop-down's lower edge; 0 stands it on
    // the upper edge.
    rect.SetPivot({0, fitsBelow ? 1 : 0});
    rect.SetSizeDelta({own.Size().x, height});
    rect.SetAnchoredPosition({own.min.x, fitsBelow ? own.min.y : own.max.y});
}

void Dropdown::Choose(int index) {
    Close();
    // The options may have changed while the list was open, so the index is checked against them
    // again.
    if (index == value || index >= std::ssize(options)) return;
    SetValueWithoutNotify(index);
    onValueChanged.Raise(index);
}
