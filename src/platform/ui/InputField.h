#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Input.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

// Editable text. A press gives it the keyboard and places the caret; a press elsewhere or Escape takes the keyboard
// away.
class InputField final : public Control {
public:
    // The one that has the keyboard, or null.
    static InputField* Focused() { return focused.Get(); }
    // For the engine: hands it the frame's keystrokes.
    static void UpdateFocused();

    const std::string& Text() const { return text; }
    // Notifies like any other change.
    void SetText(std::string_view value);

    void OnEnable() override { Show(); }
    void OnDisable() override { LoseFocus(); }
    void OnPointerDown(Vec2 screenPosition) override;

    Event<std::string_view> onValueChanged;
    // Enter in a field of one line, which also gives up the keyboard.
    Event<std::string_view> onSubmit;

    bool multiLine = false;
    // Fills its parent, a Mask, and is moved to keep the caret in view.
    Ref<Label> textLabel;
    // A child of the label's node, which the field sizes and places. It also covers the text while all is selected.
    Ref<Image> caret;
    // Optional: shown while the text is empty.
    Ref<Node> placeholder;

private:
    void LoseFocus();
    void Apply(const std::string& typed);
    void Apply(Key key);
    void Replace(std::size_t from, std::size_t to, std::string_view replacement);
    void MoveCaret(std::size_t offset);
    std::size_t OffsetAfterCaret() const;
    std::size_t OffsetNear(Vec2 point) const;
    std::vector<CaretStop> Stops() const;
    Vec2 CaretPosition() const;

    void Show();
    void ShowCaret();
    void ScrollTo(Rect area);

    static inline Ref<InputField> focused;

    std::string text;
    // In bytes, between two characters.
    std::size_t caretOffset = 0;
    bool allSelected = false;
    double caretMovedAt = 0;
};
