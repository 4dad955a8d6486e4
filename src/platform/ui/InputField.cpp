/*
 * Edits a UTF-8 text from keystrokes and shows it through a label and a caret image. UpdateFocused
 * hands the keys to the one field in the static reference, by way of the Apply methods. Edits go
 * through Replace, which calls MoveCaret, and that calls Show to bring the label, placeholder,
 * caret and scrolling up to date. Caret stops are laid out anew from the current text whenever
 * they are needed, so none can be out of date.
 */
#include "platform/ui/InputField.h"

#include "platform/core/Application.h"
#include "platform/core/Device.h"
#include "platform/core/Host.h"
#include "platform/core/Time.h"
#include "platform/core/Utf8.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPointer.h"

namespace {
constexpr float kCaretWidth = 4;
constexpr double kBlinkSeconds = 1;
constexpr double kShareOfBlinkShown = 0.6;
constexpr float kSelectionAlpha = 0.3f;
// Farther than any line is long, in canvas units.
constexpr Vec2 kToLineEnd{1e5f, 0};

UiRect& RectOf(const Component& component) { return *component.GetNode().Get<UiRect>(); }
}  // namespace

void InputField::UpdateFocused() {
    if (!focused) return;
    if (!focused->interactable || !UiPointer::Current().Selected(*focused)) return focused->LoseFocus();

    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // The focus is looked up for each keystroke, since Escape, Enter or a listener can end it
        // midway; the remaining keys are then dropped.
        if (focused) std::visit([](const auto& stroke) { focused->Apply(stroke); }, keystroke);
    }
    if (focused) {
        // Counted from the last move, so the caret stays visible during typing: shown for the
        // first 0.6 seconds of each second, then hidden for 0.4.
        const double blink = std::fmod((Time::RealNow() - focused->caretMovedAt) / kBlinkSeconds, 1);
        focused->caret->tint.a = focused->allSelected ? kSelectionAlpha : blink < kShareOfBlinkShown ? 1 : 0;
    }
}

void InputField::SetText(std::string_view value) {
    // An equal text notifies nobody, which also ends the recursion when a listener sets the same
    // text again.
    if (value != text) Replace(0, text.size(), value);
}

void InputField::OnPointerDown(Vec2 screenPosition) {
    if (Focused() != this) {
        // Must come before the reference changes, because LoseFocus does nothing for a field that
        // is not the focused one, and the old caret would stay on.
        if (focused) focused->LoseFocus();
        focused = *this;
    }
    // Asked at every press, since the player may have put a phone's keyboard away.
    Application::GetHost().device.SetTextEntry(true);
    // The label's own space moves along with the scrolling, so the press finds the right character
    // in a scrolled text too.
    MoveCaret(OffsetNear(Canvas::FromScreen(textLabel->GetNode(), screenPosition)));
}

void InputField::LoseFocus() {
    // OnDisable calls this for fields without the keyboard as well, and they must not take it from
    // the one that has it.
    if (Focused() != this) return;
    focused = nullptr;
    Application::GetHost().device.SetTextEntry(false);
    if (caret) caret->SetEnabled(false);
}

void InputField::Apply(const std::string& typed) {
    std::string accepted = typed;
    // Drops control characters, except line breaks and tabs in a field of several lines. The bytes
    // are compared as unsigned, since those of multi-byte characters can be negative as char and
    // would be dropped too.
    std::erase_if(accepted,
                  [&](unsigned char byte) { return byte < ' ' && !(multiLine && (byte == '\n' || byte == '\t')); });
    if (!accepted.empty()) Replace(caretOffset, caretOffset, accepted);
}

void InputField::Apply(Key key) {
    const Vec2 lineUp{0, textLabel->style.size * TextStyle::kLineHeight};
    switch (key) {
        case Key::Backspace: return Replace(Utf8::Previous(text, caretOffset), caretOffset, "");
        case Key::Delete: return Replace(caretOffset, OffsetAfterCaret(), "");
        // With everything selected, Left and Right go to the start or the end of the text instead
        // of a step from the caret.
        case Key::Left: return MoveCaret(allSelected ? 0 : Utf8::Previous(text, caretOffset));
        case Key::Right: return MoveCaret(allSelected ? text.size() : OffsetAfterCaret());
        // Aims one line away and takes the nearest stop, so on the first line Up leaves the caret
        // on that line, as Down does on the last.
        case Key::Up: return MoveCaret(OffsetNear(CaretPosition() + lineUp));
        case Key::Down: return MoveCaret(OffsetNear(CaretPosition() - lineUp));
        // Aims far past the line at the same height. OffsetNear compares heights first, so the
        // caret keeps to its line.
        case Key::Home: return MoveCaret(OffsetNear(CaretPosition() - kToLineEnd));
        case Key::End: return MoveCaret(OffsetNear(CaretPosition() + kToLineEnd));
        case Key::Escape: return LoseFocus();
        case Key::SelectAll: allSelected = !text.empty(); return Show();
        case Key::Enter:
            if (multiLine) return Replace(caretOffset, caretOffset, "\n");
            LoseFocus();
            return onSubmit.Raise(std::string(text));
    }
}

// Listeners get a copy of the text, since they may change it.
void InputField::Replace(std::size_t from, std::size_t to, std::string_view replacement) {
    // A selection overrides the given range, so typing, Backspace and Delete all act on the whole
    // text.
    if (allSelected) {
        from = 0;
        to = text.size();
    }
    // Delete at the end of the text arrives here with an empty range, and must not be announced as
    // a change.
    if (from == to && replacement.empty()) return;
    text.replace(from, to - from, replacement);
    // Comes before the event, since a listener may set another text, and this older offset would
    // then overwrite the newer one. Two bytes put in at offset 3 leave the caret at 5.
    MoveCaret(from + replacement.size());
    onValueChanged.Raise(std::string(text));
}

void InputField::MoveCaret(std::size_t offset) {
    caretOffset = offset;
    allSelected = false;
    caretMovedAt = Time::RealNow();
    Show();
}

std::size_t InputField::OffsetAfterCaret() const {
    std::size_t offset = caretOffset;
    if (offset < text.size()) Utf8::Next(text, offset);
    return offset;
}

// The nearest line comes first, however far along it the point lies.
std::size_t InputField::OffsetNear(Vec2 point) const {
    const auto distance = [&](const CaretStop& stop) {
        return std::pair(std::abs(stop.position.y - point.y), std::abs(stop.position.x - point.x));
    };
    // The minimum of an empty range is undefined, so there must be a stop even for an empty text.
    // ScrollTo relies on the same when it takes the last one.
    return std::ranges::min(Stops(), {}, distance).offset;
}

std::vector<CaretStop> InputField::Stops() const {
    return CaretStops(text, textLabel->style, RectOf(*textLabel).LocalArea());
}

Vec2 InputField::CaretPosition() const {
    const std::vector<CaretStop> stops = Stops();
    // Takes the first stop at or after the caret. The stops must be in order of offset and reach
    // at least as far as the caret.
    return std::ranges::lower_bound(stops, caretOffset, {}, &CaretStop::offset)->position;
}

void InputField::Show() {
    if (!textLabel || !caret) return;
    // Turned off so that what the player types is shown as it stands and not read as markup.
    textLabel->style.markup = false;
    textLabel->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    caret->SetEnabled(Focused() == this);
    if (Focused() == this) {
        ShowCaret();
    } else {
        RectOf(*textLabel).SetAnchoredPosition({0, 0});
    }
}

void InputField::ShowCaret() {
    const Vec2 half{kCaretWidth / 2, textLabel->style.size * TextStyle::kLineHeight / 2};
    const Vec2 position = CaretPosition();
    Rect area{position - half, position + half};
    // Scrolls for the caret alone, before the area grows to cover a selection, which may be larger
    // than the view.
    ScrollTo(area);
    if (allSelected) {
        for (const CaretStop& stop : Stops()) {
            area = {glm::min(area.min, stop.position - half), glm::max(area.max, stop.position + half)};
        }
    }
    RectOf(*caret).SetSizeDelta(area.Size());
    caret->GetNode().SetLocalPosition({area.Centre(), 0});
}

// Moves the label no farther than it must. A text that fits is never moved.
void InputField::ScrollTo(Rect area) {
    UiRect& label = RectOf(*textLabel);
    const Rect view = label.LocalArea();
    const Vec2 end = Stops().back().position, half = area.Size() / 2.0f;
    const int axis = multiLine ? 1 : 0;
    // How far the label must move to show the end of the text, or 0 if it is in view. On one line,
    // with the view ending at 100, the text at 130 and a half caret of 2, that is -32.
    const float toShowEnd =
        multiLine ? std::max(0.0f, view.min.y - end.y + half.y) : std::min(0.0f, view.max.x - end.x - half.x);

    // Starts from the present position and changes it only if the caret would lie outside the
    // view: a right edge at 122 in a view ending at 100 needs a shift of -22 or less.
    Vec2 shift = glm::min(glm::max(label.AnchoredPosition(), view.min - area.min), view.max - area.max);
    // Keeps the label between its start and the place that shows the end, so a text that got
    // shorter leaves no needless gap.
    shift[axis] = std::clamp(shift[axis], std::min(0.0f, toShowEnd), std::max(0.0f, toShowEnd));
    shift[1 - axis] = 0;
    label.SetAnchoredPosition(shift);
}
