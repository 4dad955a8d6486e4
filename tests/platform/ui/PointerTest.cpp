/*
 * Finds out which node a pointer reaches and what a button or scroll view makes of a press, a move
 * and a release. Hit tests ask the UI directly, while the other tests post pointer input and read
 * the names and events that the buttons wrote to the journal. Taking the journal also empties it,
 * so each gesture is judged by itself.
 */
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollView.h"
#include "support/CanvasTest.h"

namespace {

using Pointer = CanvasTest;

std::string HitName(Vec2 screenPosition) {
    const Node* hit = Ui::HitTest(screenPosition);
    return hit ? hit->Name() : "nothing";
}

TEST_F(Pointer, GoesToWhateverIsOnTop) {
    const Vec2 middle = OnScreen({0, 0});
    Node& overlay = NewCanvas(1);
    AddButton(overlay, "Overlay");
    AddButton(NewCanvas(-1), "Backdrop");
    Button& under = AddButton(canvas, "Under");
    Button& over = AddButton(canvas, "Over");
    // It lies above both buttons, yet an image that does not ask for the pointer lets it through.
    AddRect(canvas, "Decoration", {0, 0}, {500, 500}).GetNode().Add<Image>();

    EXPECT_EQ(HitName(middle), "Overlay");
    overlay.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitName(middle), "Over");
    EXPECT_FALSE(game.IsShown("Overlay"));
    // Scaled to nothing, the button has no area left to hit.
    over.GetNode().SetLocalScale(kZero);
    EXPECT_EQ(HitName(middle), "Under");

    Node& window = AddRect(canvas, "Window", {80, 0}, {40, 40}).GetNode();
    window.Add<Mask>();
    // The button keeps its place at the centre while its new parent shows only x from 60 to 100.
    // The middle is therefore cut away, and 101 is just past the window and the backdrop alike.
    under.GetNode().SetParent(&window);
    EXPECT_EQ(HitName(middle), "Backdrop");
    EXPECT_EQ(HitName(OnScreen({80, 0})), "Under");
    EXPECT_EQ(HitName(OnScreen({101, 0})), "nothing");
}

TEST_F(Pointer, ReleasesAfterEveryPressAndClicksOnlyOnTheButton) {
    Button& button = AddButton(canvas, "B");
    const Journal unclicked{"B:press", "B:release"};

    PressAt({0, 0});
    game.Wait(0.5);
    EXPECT_EQ(button.targetGraphic->tint, button.colors.pressedColor);
    // The button reaches 100 units to each side, so a release at 90 still clicks and one at 110
    // does not.
    ReleaseAt({90, 0});
    EXPECT_EQ(TakeJournal(), (Journal{"B:press", "B:release", "B:click"}));

    PressAt({0, 0});
    ReleaseAt({110, 0});
    EXPECT_EQ(TakeJournal(), unclicked) << "slid off";

    PressAt({0, 0});
    Input::Post(PointerEvent{PointerEvent::Phase::Cancel});
    game.Step();
    EXPECT_EQ(TakeJournal(), unclicked) << "cancelled";

    PressAt({0, 0});
    button.SetActive(false);
    ReleaseAt({0, 0});
    EXPECT_EQ(TakeJournal(), unclicked) << "hidden";

    button.SetActive(true);
    PressAt({0, 0});
    button.GetNode().Destroy();
    ReleaseAt({0, 0});
    // A destroyed button can report nothing more, not even the release.
    EXPECT_EQ(TakeJournal(), Journal{"B:press"}) << "destroyed";
}

TEST_F(Pointer, StopsAtADisabledButton) {
    AddButton(canvas, "Under");
    Button& button = AddButton(canvas, "Disabled");
    button.interactable = false;
    TapAt({0, 0});
    game.Wait(0.5);
    // The button below must stay silent too: a disabled button still takes the pointer.
    EXPECT_EQ(journal, Journal{});
    EXPECT_EQ(button.targetGraphic->tint, button.colors.disabledColor);
}

TEST_F(Pointer, ScrollsWithinBoundsInPlaceOfClicking) {
    auto& view = AddRect(canvas, "View", {0, 0}, {400, 400}).GetNode().Add<ScrollView>();
    UiRect& content = AddRect(view.GetNode(), "Content", {0, 0}, {400, 1000});
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    view.content = content;
    // The content's centre lies 300 below the middle of the view, so this offset brings the item
    // under the press.
    AddButton(content.GetNode(), "Item", {0, 300});

    PressAt({0, 0});
    ReleaseAt({0, 10});
    EXPECT_EQ(TakeJournal().back(), "Item:click") << "a shaky tap";

    PressAt({0, 0});
    ReleaseAt({0, 60});
    EXPECT_EQ(TakeJournal().back(), "Item:release");
    game.Wait(2);
    EXPECT_GT(content.AnchoredPosition().y, 100) << "it glides on";

    Input::Post(WheelEvent{-50});
    game.Step();
    // The content is 1000 high in a view of 400, which leaves 600 to scroll, and the wheel cannot
    // push it further.
    EXPECT_EQ(content.AnchoredPosition().y, 600);
    content.SetSizeDelta({400, 300});
    game.Step();
    EXPECT_EQ(content.AnchoredPosition().y, 0) << "shorter content is not left out of sight";
}

}  // namespace
