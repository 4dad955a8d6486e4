/*
 * Pins down the contract of the button action hub: which actions run for a key, in what order,
 * what is returned and what is logged. Probes write their calls to a shared journal, so order can
 * be compared as a list, while a counter shows whether typed values arrived. The log is compared
 * as a whole, so an extra or missing message fails as well.
 */
#include <gmock/gmock.h>

#include "dev_panel/actions/ButtonActionHub.h"
#include "support/GameTest.h"
#include "support/Probe.h"

using namespace KV_DevPanel::ButtonActions;
using Hub = ButtonActionHub;
using testing::ElementsAre;
using testing::StartsWith;

namespace {

struct Counter {
    void Add(int amount) { sum += amount; }
    // Takes a float so that it cannot serve int keys, and spoils the sum if it is called after
    // all.
    void Scale(float) { sum = -1; }

    int sum = 0;
};

void Fail() { throw std::runtime_error("Out of order."); }

class ActionHub : public WorldTest {
protected:
    Probe& NewProbe(std::string name) { return Node::CreateTemplate(std::move(name)).Add<Probe>(journal); }
    // Builds a new delegate on each call, so unsubscribing has to match by method and target.
    static Delegate Ring(Probe& probe) { return Delegate::Of<&Probe::Ring>(probe); }

    void Destroy(Probe& probe) {
        probe.GetNode().Destroy();
        // Lets the destruction take effect before the hub is asked again.
        game.Step();
    }

    const ButtonActionKey key{"G", "O"};
    Journal journal;
};

TEST_F(ActionHub, RunsEachAppearanceInOrderPastAFailure) {
    Probe &a = NewProbe("a"), &b = NewProbe("b");
    for (const Delegate& action : {Ring(a), Delegate::Of<&Fail>(), Ring(b), Ring(a), Ring(b)}) {
        Hub::Subscribe(key, action);
    }
    // Takes away the last match, not the first: a, Fail, b, a, b becomes a, Fail, b, a.
    Hub::Unsubscribe(key, Ring(b));
    // Was not subscribed, so nothing changes and nothing is logged.
    Hub::Unsubscribe(key, Delegate::Of<&Probe::Knock>(a));

    // Still true although one action throws; the ones after it run.
    EXPECT_TRUE(Hub::Execute(key));
    EXPECT_FALSE(Hub::Execute({"g", "O"}));
    EXPECT_EQ(journal, (Journal{"a:ring", "b:ring", "a:ring"}));
    EXPECT_THAT(game.LogLines(), ElementsAre("ButtonActionHub: Action 'G/O' threw an exception. Out of order.",
                                             "ButtonActionHub: No parameterless action found for 'g/O'."));
}

TEST_F(ActionHub, ForgetsAKeyWhoseTargetsAreAllDestroyed) {
    Probe& probe = NewProbe("a");
    Hub::Subscribe(key, Ring(probe));
    Hub::Subscribe(Type::Of<bool>(), key, Delegate::Of<&Probe::OnAppPause>(probe));
    Destroy(probe);

    // The first round finds dead targets and drops the key, so the second reports that nothing is
    // registered. Both calls run in each round, since || goes on after false.
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(Hub::Execute(key) || Hub::Execute(key, true));
    EXPECT_THAT(game.LogLines(),
                ElementsAre("ButtonActionHub: No valid parameterless action target found for 'G/O'.",
                            "ButtonActionHub: No valid action target found for 'G/O' with parameter type 'bool'.",
                            "ButtonActionHub: No parameterless action found for 'G/O'.",
                            "ButtonActionHub: No action found for 'G/O' with parameter type 'bool'."));
}

TEST_F(ActionHub, PruningKeepsWhatAnActionChangedDuringTheExecution) {
    Probe &gone = NewProbe("gone"), &leaving = NewProbe("leaving"), &joining = NewProbe("joining");
    Hub::Subscribe(key, Ring(gone));
    Hub::Subscribe(key, Ring(leaving));
    // Changes the list while it is being run. The destroyed probe forces a pruning in the same
    // execution, and writing back the list as it stood at the start would lose the newcomer and
    // restore the one that left.
    leaving.during["ring"] = [&] {
        Hub::Subscribe(key, Ring(joining));
        Hub::Unsubscribe(key, Ring(leaving));
    };
    Destroy(gone);

    Hub::Execute(key);
    // An action added during an execution waits for the next one.
    EXPECT_EQ(journal, Journal{"leaving:ring"});
    Hub::Execute(key);
    EXPECT_EQ(journal, (Journal{"leaving:ring", "joining:ring"}));
}

TEST_F(ActionHub, KeepsTypesApartAndReportsMisuse) {
    Counter counter;
    const Delegate add = Delegate::Of<&Counter::Add>(counter), scale = Delegate::Of<&Counter::Scale>(counter);
    const Type* integer = Type::Of<int>();
    Hub::Subscribe(key, {});
    Hub::Subscribe(nullptr, key, add);
    Hub::Subscribe(integer, key, {});
    Hub::Subscribe(integer, key, add);
    // Refused at once, because int actions are already registered here and a float one cannot join
    // them.
    Hub::Subscribe(integer, key, scale);
    // Accepted for now, as nothing else is under this key; the mismatch surfaces when it is
    // executed.
    Hub::Subscribe(integer, {}, scale);

    EXPECT_TRUE(Hub::Execute(key, 2));
    EXPECT_TRUE(Hub::ExecuteByType(*integer, key, 3));
    // The value's own type picks the table, so a float does not find the int actions.
    EXPECT_FALSE(Hub::Execute(key, 2.0f));
    // The type is forced to int but the value is a float. The call fails inside, is logged and
    // still returns true, leaving the sum at 2 + 3.
    EXPECT_TRUE(Hub::ExecuteByType(*integer, key, 2.0f));
    EXPECT_FALSE(Hub::Execute({}, 2));
    EXPECT_EQ(counter.sum, 5);
    EXPECT_THAT(
        game.LogLines(),
        ElementsAre("ButtonActionHub: Tried to subscribe a null action for 'G/O'.",
                    "ButtonActionHub: Tried to subscribe 'G/O' with a null parameter type.",
                    "ButtonActionHub: Tried to subscribe a null typed action for 'G/O'.",
                    StartsWith("ButtonActionHub: Failed to subscribe typed action 'G/O' for parameter type 'int'. "),
                    "ButtonActionHub: No action found for 'G/O' with parameter type 'float'.",
                    StartsWith("ButtonActionHub: Action 'G/O' threw an exception. "),
                    "ButtonActionHub: Registered action '/' is not compatible with parameter type 'int'.",
                    "ButtonActionHub: No valid action target found for '/' with parameter type 'int'."));
}

}  // namespace
