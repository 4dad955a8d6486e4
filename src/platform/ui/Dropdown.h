#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

// A choice among texts. A click opens their list over everything else on the canvas; a click outside it closes it.
class Dropdown final : public Control {
public:
    // The index is clamped to the options.
    void SetValueWithoutNotify(int index);

    void OnDisable() override { Close(); }
    void OnPointerUp(bool clicked) override;

    // The player chose an option other than the current one.
    Event<int> onValueChanged;

    std::vector<std::string> options;
    Ref<Label> captionText;
    // As tall as the list may get. Its content has a StackLayout.
    Ref<ScrollView> listTemplate;
    // Its first child has the label. Each copy is named after its text.
    Ref<Button> optionTemplate;

private:
    void Open();
    void Close();
    void AddOption(int index, Node& parent);
    void PlaceList(const ScrollView& list) const;
    void Choose(int index);

    // The index of the chosen option. Changing the options leaves it as it is, so it may name none.
    int value = 0;
    // Covers the canvas and holds the open list.
    Uncopied<Ref<Node>> blocker;
};
