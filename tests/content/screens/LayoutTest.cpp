/*
 * Walks through the game's screens at several screen shapes and measures the buttons a player
 * could press. Each stop is reached by tapping controls by name, so the order of the taps is a
 * path through the menus and a level. After a stop, the shown nodes are filtered down to reachable
 * player controls, which must be large enough and lie on the screen.
 */
#include "game/level/LevelManager.h"
#include "platform/core/Input.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiRect.h"
#include "support/GameTest.h"

namespace {

class ScreenLayout : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Of the controls that a press can reach once the screen has settled.
    void ExpectControlsFit() {
        constexpr float kSmallestControl = 120;
        game.Wait(1);
        // Half a pixel of slack on each side, so that rounding at the edge does not fail a
        // control: a width of 540 admits x from -0.5 to 540.5.
        const Rect screen{Vec2(-0.5f), Input::ScreenSize() + 0.5f};
        int controls = 0;
        for (const Node* node : Ui::ShownNodes()) {
            if (!node->Get<Button>() || !IsForPlayers(*node)) continue;
            const UiRect& rect = *node->Get<UiRect>();
            // A button whose centre belongs to something else, such as a panel lying over it, is
            // not counted.
            if (Ui::ControlAt(rect.ScreenArea().Centre()) != node) continue;
            ++controls;
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), kSmallestControl) << node->Name();
            EXPECT_TRUE(screen.Contains(rect.ScreenArea().min) && screen.Contains(rect.ScreenArea().max))
                << node->Name();
        }
        // Otherwise a screen with no reachable control would pass unnoticed.
        EXPECT_GT(controls, 0);
    }

    // Measures only the screen after the last tap; those passed on the way are not checked.
    void Open(std::initializer_list<const char*> taps) {
        for (const char* control : taps) game.Tap(control);
        ExpectControlsFit();
    }

private:
    // Climbs to the root and judges by its name alone, so buttons under other roots are left out.
    static bool IsForPlayers(const Node& node) {
        return node.Parent() ? IsForPlayers(*node.Parent())
                             : node.Name() == "Screens" || node.Name() == "LoadingScreen";
    }
};

TEST_P(ScreenLayout, EveryControlIsLargeEnoughAndWhollyOnTheScreen) {
    // Set before the launch, so that the first layout is already made for this shape.
    game.options.screenSize = Vec2(GetParam().first, GetParam().second);
    game.Launch();
    ExpectControlsFit();
    Open({"OnClickConsent", "OnClickSettingBtn"});
    Open({"OnClickSettingBackBtn"});
    Open({"OnClickShopBtn"});
    Open({"OnClikckAddDaimondPack.10"});
    Open({"OnClickCloseRewardPanel", "OnClickRemoveAdsShop"});
    Open({"CloseAllPacks", "LevelStart"});
    Open({"OnClickPauseBtn"});
    game.Tap("OnClickResumeBtn");
    LevelManager::Instance->PlayerWin();
    ExpectControlsFit();
    // Leaves the win screen for another level, which can then be lost.
    game.Tap("LevelStart");
    LevelManager::Instance->PlayerDied();
    game.Until("FailPanel");
    ExpectControlsFit();
}

// Three upright shapes, 9:16, 9:20 and 3:4, and one lying flat at 16:9.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenLayout,
                         testing::Values(std::pair{540, 960}, std::pair{540, 1200}, std::pair{720, 960},
                                         std::pair{1280, 720}));

}  // namespace
