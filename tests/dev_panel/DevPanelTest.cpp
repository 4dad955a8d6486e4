/*
 * Drives the developer panel through taps and typed text, as a tester would. The fixture launches
 * one scene with the panel and a component of tagged methods, and a second scene is held back for
 * later loading. Panel rows call the methods, which record their arguments as text, so the tests
 * compare what was typed with what arrived. A last group relaunches the game with different build
 * settings and looks for the testing panels.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ab_testing/AbTestPanelHandler.h"
#include "content/devtools/DeveloperPanel.h"
#include "content/screens/kit/Widgets.h"
#include "dev_panel/DevPanelPopulator.h"
#include "dev_panel/actions/ButtonActionAutoBootstrapper.h"
#include "dev_panel/actions/KV_DevPanelAttribute.h"
#include "dev_panel/handlers/EnumHandler.h"
#include "dev_panel/handlers/TextHandlers.h"
#include "monetization/ads/AdTesting.h"
#include "platform/core/NumberText.h"
#include "platform/ui/Dropdown.h"
#include "support/GameTest.h"

using namespace KV_DevPanel::Handlers;
using KV_DevPanel::ButtonActions::ButtonActionAutoBootstrapper;
using Tag = KV_DevPanel::ButtonActions::KV_DevPanelAttribute;
using testing::ElementsAre;

namespace {

// The negative value is deliberate: the dropdown lists Calm, Wild, Grim, with the negative one
// last.
enum class Mood { Grim = -1, Calm = 0, Wild = 5 };

PerLaunch<std::vector<std::string>> calls;

struct Cheats final : Component {
    void Press() { calls->push_back("pressed"); }
    template <class T>
    void Note(T value) {
        calls->push_back(fmt::format("{}", value));
    }
    void Switch(bool on) { Note(on); }
    void Count(int number) { Note(number); }
    void Measure(float number) { Note(number); }
    void Name(std::string text) { Note(text); }
    // Also records the whole number typed beside the row, which can be read while the action runs.
    void Feel(Mood mood) { Note(fmt::format("{} {}", EnumName(mood), EnumHandler::IntValue())); }
    // No row is expected for a double, and a test checks that none is shown.
    void Widen(double) {}
};

struct Latecomer final : Component {
    void Arrive() {}
};

const TaggedMethod kTagged[] = {
    TaggedMethod::Of<&Cheats::Press>(Tag("Plain", "Press")),
    TaggedMethod::Of<&Cheats::Count>(Tag("Typed", "Count")),
    TaggedMethod::Of<&Cheats::Switch>(Tag("Plain", "Switch")),
    TaggedMethod::Of<&Cheats::Widen>(Tag("Typed", "Widen")),
    TaggedMethod::Of<&Cheats::Measure>(Tag("Typed", "Measure")),
    TaggedMethod::Of<&Cheats::Name>(Tag("Typed", "Name")),
    TaggedMethod::Of<&Cheats::Feel>(Tag("Plain", "Feel"), Tag("Plain", "Feel much", true)),
    TaggedMethod::Of<&Latecomer::Arrive>(Tag("Late", "Arrive")),
};

// The game's own panel, with a row of every kind.
class DevPanel : public GameTest {
protected:
    DevPanel() {
        const auto panelScene = [] {
            AddDeveloperPanel(Widgets::CreateCanvas("Canvas"));
            Node::Create("Cheats").Add<Cheats>();
        };
        // The second scene is not loaded at launch; tests add it to see the panel rebuilt.
        game.options.app = AppDefinition{.scenes = {panelScene, [] { Node::Create("Late").Add<Latecomer>(); }}};
        ButtonActionAutoBootstrapper::AddHooks(*game.options.app);
        game.Launch();

        const DevPanelPopulator& populator = *Scenes::Find<DevPanelPopulator>();
        // Set on the prefabs before the panel is opened, so that rows copied from them carry these
        // defaults.
        populator.intRowPrefab->Get<IntegerHandler>()->defaultValue = 5;
        populator.stringRowPrefab->Get<StringHandler>()->defaultValue = "nobody";
        game.Tap("PanelToggle.true");
    }

    // Returns the one recorded call and clears the record. With none or several it returns a text
    // that matches no expected value.
    std::string Submit(const char* row, const char* text) {
        game.Tap(row);
        game.Type(text);
        game.PressKey(Key::Enter);
        game.Step();
        return calls->size() == 1 ? std::exchange(*calls, {}).front() : "not one call";
    }

    void Choose(const char* row, const char* option) {
        game.Tap(row);
        game.Tap(option);
    }
};

TEST_F(DevPanel, ButtonAndBoolRowsExecute) {
    game.Tap("Press");
    game.Tap("Switch");
    EXPECT_TRUE(game.IsShown("tTrue") && !game.IsShown("tFalse"));
    game.Tap("Switch");
    EXPECT_TRUE(game.IsShown("tFalse") && !game.IsShown("tTrue"));
    EXPECT_THAT(*calls, ElementsAre("pressed", "true", "false"));
}

TEST_F(DevPanel, TypedRowsFallBackToTheirDefaults) {
    // Typed numbers below the default are raised to it, so 3 gives 5 and -2.5 gives 0. Text that
    // is no number, or too large, gives the default as well: 4294967308 is 2^32 + 12 and must not
    // wrap round to 12.
    const struct {
        const char *row, *typed, *passed;
    } cases[] = {
        {"Count", " +12 ", "12"},         {"Count", "3", "5"},        {"Count", "x", "5"},
        {"Count", "4294967308", "5"},     {"Measure", "1.5", "1.5"},  {"Measure", "-2.5", "0"},
        {"Measure", "1,200.5", "1200.5"}, {"Measure", "2e3", "2000"}, {"Measure", "1e300", "0"},
        {"Measure", "NaN", "nan"},        {"Measure", "", "0"},       {"Measure", ".5", "0.5"},
        {"Name", " Ada ", " Ada "},       {"Name", "", "nobody"},
    };
    game.Tap("Typed");
    for (const auto& [row, typed, passed] : cases) EXPECT_EQ(Submit(row, typed), passed) << row << " " << typed;
    // With a decimal comma the dot separates groups, so 1.200,5 is 1200.5.
    NumberText::SetDecimalSeparator(',');
    EXPECT_EQ(Submit("Measure", "1.200,5"), "1200.5");

    game.Tap("Count");
    game.Type("8");
    // The row's button must submit just as Enter does, and leave the field empty.
    game.Tap("ONClickAdd");
    EXPECT_THAT(*calls, ElementsAre("8"));
    EXPECT_EQ(game.TextOf("inputText"), "");
}

TEST_F(DevPanel, EnumRowsExecuteEveryChoiceAndKeepNone) {
    game.Step();
    EXPECT_THAT(Scenes::Find<Dropdown>()->options, ElementsAre("Calm", "Wild", "Grim"));
    game.Tap("intInput");
    game.Type("7");
    Choose("Feel", "Calm");
    Choose("Feel much", "Grim");
    // Choosing the same option again must execute again. The typed 7 was used up by the first
    // choice, so this one passes 0.
    Choose("Feel much", "Grim");
    EXPECT_THAT(*calls, ElementsAre("Calm 0", "Grim 7", "Grim 0"));
    EXPECT_EQ(game.TextOf("captionText"), "Enter");

    game.Tap("Feel");
    EXPECT_FALSE(game.Locate("Press")) << "the open list shields the rest";
    // A press outside the list closes it without executing anything, so the count stays at 3.
    game.Press({1, 1});
    game.Release();
    game.Wait(0.1);
    EXPECT_FALSE(game.IsShown("Wild"));
    EXPECT_EQ(calls->size(), 3);

    game.Tap("Feel");
    Scenes::LoadAsync(1, LoadMode::Additive);
    game.Wait(0.1);
    EXPECT_FALSE(game.IsShown("Wild")) << "a list goes with its row";
}

TEST_F(DevPanel, ShowsOneTabAtATimeAndIsRebuiltAfterALoad) {
    game.Tap("Typed");
    EXPECT_TRUE(game.IsShown("Count"));
    EXPECT_FALSE(game.IsShown("Press") || game.IsShown("Widen"));

    Scenes::LoadAsync(1, LoadMode::Additive);
    // Press can be tapped although Typed was the open tab, because the rebuilt panel starts on
    // Plain again.
    game.Tap("Press");
    EXPECT_THAT(*calls, ElementsAre("pressed"));
    // A rebuild that kept the old tabs would show this one twice.
    EXPECT_EQ(std::ranges::count(game.Shown(), "Typed", &ShownObject::name), 1);
    game.Tap("Late");
    EXPECT_TRUE(game.IsShown("Arrive"));
}

using BuildConfig = GameTest;

TEST_F(BuildConfig, ProductionLeavesOutAllThreePanelsUnlessToldNotTo) {
    const struct {
        const char* config;
        bool hasPanels;
    } cases[] = {{"{}", true},
                 {R"({"buildMode": "Production"})", false},
                 {R"({"buildMode": "Production", "disableTestingObjectsInProduction": false})", true}};
    for (const auto& [config, hasPanels] : cases) {
        SCOPED_TRACE(config);
        WriteData("KV_BuildConfig.json", config);
        // The settings are written first, so that the new launch starts with them.
        RelaunchToMenu();
        EXPECT_EQ(game.IsShown("PanelToggle.true"), hasPanels);
        EXPECT_EQ(Scenes::Find<Kv::Abtesting::AbTestPanelHandler>() != nullptr, hasPanels);
        EXPECT_EQ(Scenes::Find<AdTesting>() != nullptr, hasPanels);
    }
}

}  // namespace
