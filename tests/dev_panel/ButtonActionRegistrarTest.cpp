/*
 * Follows tagged methods from their declaration to the hub and to the list of panel rows. Small
 * component classes carry the tags, scenes create them, and the bootstrapper's hooks bind them as
 * scenes load. The tests then compare two results that can differ: the rows, listed once for a
 * key, and the calls made when a key is executed. Further tests cover rejected methods, scene
 * changes and the sample components.
 */
#include <gmock/gmock.h>

#include "dev_panel/actions/ButtonActionAutoBootstrapper.h"
#include "dev_panel/actions/ButtonActionRegistrar.h"
#include "dev_panel/actions/RuntimeButtonActions.h"
#include "dev_panel/examples/ButtonActionExample.h"
#include "dev_panel/examples/ButtonActionSetupExample.h"
#include "platform/ui/Button.h"
#include "support/GameTest.h"

using namespace KV_DevPanel::ButtonActions;
using Tag = KV_DevPanelAttribute;
using testing::ElementsAre;

namespace {

// The components below append to this, and CallsOf reads and empties it.
PerLaunch<std::string> calls;

struct Base : Component {
    void Inherited() { *calls += "base "; }
};
// Has no tags, so the walk up the class chain must not stop here.
struct Middle : Base {};
struct Derived : Middle {
    void Twice() { *calls += "twice "; }
    // Shares the key Derived/One with Twice but takes an int, so the argument decides which of
    // them runs.
    void SameKey(int) { *calls += "int "; }
};
struct Untagged final : Derived {};

// Several methods break more than one rule, which fixes the order of the checks. Returns also has
// two parameters and a reference, yet only its return type is reported. Uncopyable passes the
// rules and fails later, when its delegate is made.
struct Faulty : Component {
    int Returns(int&, int) { return 0; }
    template <class T>
    void Generic(T, int) {}
    void Two(int&, int) {}
    void Reference(const std::string&) {}
    void Uncopyable(std::unique_ptr<int>) {}
    void Sound() const {}
};
struct FaultyHeir final : Faulty {};

// The base class comes first here, and must still be found last.
const TaggedMethod kTagged[] = {
    TaggedMethod::Of<&Base::Inherited>(Tag("Base", "Row")),
    TaggedMethod::Of<&Derived::Twice>(Tag("Derived", "One"), Tag("Derived", "Two"), Tag("Derived", "One")),
    TaggedMethod::Of<&Derived::SameKey>(Tag("Derived", "One")),
    TaggedMethod::Of<&Faulty::Returns>(Tag("Faulty", "Returns")),
    TaggedMethod::Of<&Faulty::Generic<std::vector<int>>>(Tag("Faulty", "Generic")),
    TaggedMethod::Of<&Faulty::Two>(Tag("Faulty", "Two")),
    TaggedMethod::Of<&Faulty::Reference>(Tag("Faulty", "Reference")),
    TaggedMethod::Of<&Faulty::Uncopyable>(Tag("Faulty", "Uncopyable")),
    TaggedMethod::Of<&Faulty::Sound>(Tag("Faulty", "Sound")),
};

// The node is inactive before the component is added, so binding must also find components on
// inactive objects.
template <class T>
void SceneWith() {
    Node& node = Node::Create("Target");
    node.SetActive(false);
    node.Add<T>();
}

class Registrar : public GameTest {
protected:
    void Launch(AppDefinition::Steps scenes) {
        game.options.app = AppDefinition{.scenes = std::move(scenes)};
        // The hooks must be in place before the launch, or the first scene would load without
        // being bound.
        ButtonActionAutoBootstrapper::AddHooks(*game.options.app);
        game.Launch();
    }
    void Load(int buildIndex, LoadMode mode) {
        Scenes::LoadAsync(buildIndex, mode);
        game.Wait(0.1);
    }

    static std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (const AttributeData& row : *ButtonActionRegistrar::AutomatorAttributesData) {
            // Gives group/object, followed by a colon and the type name if there is a parameter.
            rows.push_back(row.groupId + "/" + row.objectId + (row.paramType ? ":" + row.paramType->Name() : ""));
        }
        return rows;
    }
    static std::string CallsOf(std::string group, std::string object, auto... value) {
        ButtonActionHub::Execute({std::move(group), std::move(object)}, value...);
        // Empties the record as it reads it, so one check does not see the calls of another.
        return std::exchange(*calls, "");
    }
};

TEST_F(Registrar, WalksTheClassChainAndBindsEveryTag) {
    Launch({SceneWith<Untagged>});
    // Derived/One is tagged twice on Twice and once on SameKey, yet makes one row. Derived rows
    // come before Base rows, although the table starts with Base.
    EXPECT_THAT(Rows(), ElementsAre("Derived/One", "Derived/Two", "Base/Row"));
    // The repeated tag is bound twice, even though it shows as a single row.
    EXPECT_EQ(CallsOf("Derived", "One"), "twice twice ");
    EXPECT_EQ(CallsOf("Derived", "One", 1), "int ");
    EXPECT_EQ(CallsOf("Base", "Row"), "base ");

    ButtonActionRegistrar::UnregisterTarget(Scenes::Find<Untagged>());
    EXPECT_EQ(CallsOf("Derived", "One") + CallsOf("Derived", "One", 1), "");
    // Unregistering removes the bindings but leaves the rows.
    EXPECT_EQ(Rows().size(), 3);
}

TEST_F(Registrar, SkipsAMethodWithTheFirstRuleItBreaks) {
    LaunchScene();
    // Messages name the class of the registered object, not the Faulty class that declares the
    // method.
    ButtonActionRegistrar::RegisterTarget(&Node::Create("Target").Add<FaultyHeir>());
    ButtonActionRegistrar::RegisterTarget(nullptr);

    const std::string ignoring = "ButtonActionRegistrar: Ignoring 'FaultyHeir.";
    EXPECT_THAT(game.LogLines(),
                ElementsAre(ignoring + "Returns'. ButtonAction methods must return void.",
                            ignoring + "Generic'. Generic ButtonAction methods are not supported.",
                            ignoring + "Two'. Use one custom data class parameter instead of multiple parameters.",
                            ignoring + "Reference'. Ref and out parameters are not supported.",
                            "ButtonActionRegistrar: Failed to create delegate for 'FaultyHeir.Uncopyable'.",
                            "ButtonActionRegistrar: Tried to register a null target."));
    EXPECT_THAT(Rows(), ElementsAre("Faulty/Sound"));
}

TEST_F(Registrar, AnAdditiveLoadAddsBindingsAndASingleLoadReplacesThem) {
    Launch({SceneWith<Base>, SceneWith<Derived>, [] {}});
    // Keeps the first object alive through the single load further down.
    Scenes::KeepAcrossLoads(Scenes::Find<Base>()->GetNode());

    Load(1, LoadMode::Additive);
    EXPECT_THAT(Rows(), ElementsAre("Base/Row", "Derived/One", "Derived/Two"));
    // One call comes from the kept Base and one from Derived, which inherits the method.
    EXPECT_EQ(CallsOf("Base", "Row"), "base base ");

    Load(2, LoadMode::Single);
    EXPECT_THAT(Rows(), ElementsAre("Base/Row"));
    // The Derived object left with its scene, so one call remains.
    EXPECT_EQ(CallsOf("Base", "Row"), "base ");
}

TEST_F(Registrar, TheSamplesBindAndReportTheirEmptyKeys) {
    Launch({[] {
        Node::Create("Sample").Add<Examples::ButtonActionExample>();
        // No button is given for the float action, which accounts for the first log line.
        auto& setup = Node::Create("Setup").Add<Examples::ButtonActionSetupExample>();
        setup.mixerButton = Node::Create("Mixer").Add<Button>();
        setup.clearButton = Node::Create("Clear").Add<Button>();
    }});
    Scenes::Find<IntButtonAction>()->HandleClick();
    Node::Create("Early").Add<StringButtonAction>().HandleClick();
    // An empty key still works in the hub: 0.25 reaches the sample as 25 %, although the single
    // row for that key shows int.
    ButtonActionHub::Execute({}, 0.25f);

    EXPECT_THAT(Rows(), ElementsAre("/:int"));
    EXPECT_THAT(game.LogLines(),
                ElementsAre("ButtonActionSetupExample: Missing Button reference for 'FloatButtonAction'.",
                            "ButtonActionHub: No parameterless action found for 'ButtonGroups.Debug/ButtonObjects'.",
                            "RuntimeButtonActionBase: Button 'Mixer' has an empty groupId or objectId.",
                            "RuntimeButtonActionBase: Button 'Early' was clicked before Initialize was called.",
                            "ButtonActionExample: Buy car with 25 % discount."));
}

}  // namespace
