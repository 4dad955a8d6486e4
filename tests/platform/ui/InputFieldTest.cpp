/*
 * Drives a text field with taps and keystrokes and checks the text, the caret, the keyboard
 * request and the submitted strings. The fixture wires label and caret into the field by hand and
 * records submissions in the journal that the tests compare. Input is posted first and handled
 * when the game steps, and a field has to be tapped before it takes any keys.
 */
#include "platform/ui/InputField.h"
#include "support/CanvasTest.h"

namespace {

class Typing : public CanvasTest {
protected:
    Typing() {
        Node& node = field.GetNode();
        node.Add<Image>().takesPointer = true;
        field.textLabel = AddRect(node, "Text", {0, 0}, {400, 200}).GetNode().Add<Label>();
        field.textLabel->style = {50, TextStyle::Align::Left, TextStyle::VerticalAlign::Top, TextStyle::Fit::Overflow};
        field.caret = AddRect(field.textLabel->GetNode(), "Caret", {0, 0}, {0, 0}).GetNode().Add<Image>();
        field.onSubmit.Add(field, [this](std::string_view text) { journal.emplace_back(text); });
    }

    void Strike(std::initializer_list<Keystroke> keystrokes) {
        // Everything is queued before the single step, so one frame has to work through the whole
        // sequence in order.
        for (const Keystroke& keystroke : keystrokes) Input::Post(keystroke);
        game.Step();
    }
    bool KeyboardIsUp() { return game.GetHandset().GetDevice().wantsTextEntry; }
    bool CaretIsInView() {
        return field.GetNode().Get<UiRect>()->ScreenArea().Contains(
            field.caret->GetNode().Get<UiRect>()->ScreenArea().Centre());
    }

    // Initialised after the base class has made the canvas and before the constructor body, which
    // already uses it.
    InputField& field = AddRect(canvas, "Field", {0, 0}, {400, 200}).GetNode().Add<InputField>();
};

TEST_F(Typing, EditsWholeCharactersAtTheCaret) {
    // In the second row two steps left put the caret after "a", Delete removes the whole two-byte
    // "é", and at the end of the text a further Right and Delete do nothing, which leaves "a€x".
    const struct {
        std::initializer_list<Keystroke> keys;
        const char* text;
    } cases[] = {
        {{"aé€", Key::Backspace, "x"}, "aéx"},
        {{"aé€", Key::Left, Key::Left, Key::Delete, Key::Right, Key::Right, Key::Delete, "x"}, "a€x"},
        {{"ab", Key::Home, Key::Left, Key::Backspace, "x", Key::End, "y"}, "xaby"},
        {{"ab", Key::SelectAll, "x"}, "x"},
        {{"ab", Key::SelectAll, Key::Left, "x"}, "xab"},
        {{"a\n\tb"}, "ab"},
    };
    game.Tap("Field");
    for (const auto& [keys, text] : cases) {
        field.SetText("");
        Strike(keys);
        EXPECT_EQ(field.Text(), text);
        EXPECT_EQ(game.TextOf("Text"), text);
    }
}

TEST_F(Typing, PlacesTheCaretByPointerAndMovesBetweenLines) {
    field.multiLine = true;
    field.SetText("HHH\nH\nHHH");
    // The tap lands after the first H of the third line. Up keeps the column, so "2" follows the H
    // of line two; Enter then opens an empty line, and the surplus Up at the top does no harm
    // before End and "3".
    TapAt({-160, -50});
    Strike({"1", Key::Left, Key::Up, "2", Key::Enter, Key::Up, Key::Up, Key::Up, Key::End, "3"});
    EXPECT_EQ(field.Text(), "HHH3\nH2\n\nH1HH");
    EXPECT_EQ(journal, Journal{});
}

TEST_F(Typing, KeepsTheCaretInView) {
    game.Tap("Field");
    Strike({std::string(100, 'H')});
    EXPECT_TRUE(CaretIsInView());
    Strike({Key::Home});
    EXPECT_TRUE(CaretIsInView());

    field.multiLine = true;
    game.Type(std::string(30, '\n'));
    EXPECT_TRUE(CaretIsInView());
    game.Type("short");
    EXPECT_EQ(field.textLabel->GetNode().LocalPosition(), kZero);
}

TEST_F(Typing, GivesUpTheKeyboardWhenDoneOrLeft) {
    // Hiding the field has to come last, because nothing shows it again for another round.
    const std::function<void()> ways[] = {[&] { Strike({Key::Enter}); }, [&] { Strike({Key::Escape}); },
                                          [&] {
                                              TapAt({0, 500});
                                          },
                                          [&] { field.SetActive(false); }};
    for (const auto& leave : ways) {
        game.Tap("Field");
        EXPECT_TRUE(KeyboardIsUp());
        game.Type("kept");
        leave();
        Strike({"lost"});
        EXPECT_FALSE(KeyboardIsUp());
        EXPECT_EQ(field.Text(), "kept");
    }
    EXPECT_EQ(journal, Journal{"kept"}) << "only Enter submits";
}

}  // namespace
