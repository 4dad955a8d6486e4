/*
 * Checks which listeners one raise reaches when a listener changes the list in the middle of it.
 */
#include "platform/core/Event.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;

namespace {

using Events = ProbeTest;

TEST_F(Events, ListenersMayComeAndGoWhileOneIsRaised) {
    Probe &a = AddProbe("a"), &b = AddProbe("b"), &c = AddProbe("c"), &doomed = AddProbe("doomed");
    Event<> event;
    for (Probe* probe : {&a, &doomed, &b, &c}) event.Bind(*probe, &Probe::Ring);
    // Removing b takes effect before its turn, while its new binding waits for the second raise
    // and then comes after c.
    a.during["ring"] = [&] {
        event.RemoveAllOf(a);
        event.RemoveAllOf(b);
        event.Bind(b, &Probe::Knock);
    };
    doomed.GetNode().Destroy();
    game.Step();
    Happened();

    event.Raise();
    event.Raise();
    EXPECT_THAT(Happened(), ElementsAre("a:ring", "c:ring", "c:ring", "b:knock"));
}

}  // namespace
