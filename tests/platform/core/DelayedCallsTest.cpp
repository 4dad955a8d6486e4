/*
 * Checks when calls made with CallLater run, in which order, and what cancels them, by reading the
 * journal that the probes write.
 */
#include "platform/core/Time.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using DelayedCall = ProbeTest;

TEST_F(DelayedCall, CountsGameTimeEvenOnAnInactiveNodeAndRunsTiesInOrder) {
    Probe &a = AddProbe("a"), &b = AddProbe("b");
    // b registers first and so rings first, although a was created first.
    b.CallLater("Ring", 0.8f, &Probe::Ring);
    a.CallLater("Ring", 0.8f, &Probe::Ring);
    a.SetActive(false);
    game.Wait(0.8 - Playtest::kFrameSeconds);
    Happened();

    Time::SetScale(0);
    game.Wait(5);
    EXPECT_THAT(Happened(), IsEmpty());
    Time::SetScale(1);
    game.Step();
    EXPECT_THAT(Happened(), ElementsAre("b:ring", "a:ring"));
}

TEST_F(DelayedCall, IsCancelledByNameOrWithItsOwnerAndNeverRunsInTheTickThatMadeIt) {
    Probe &a = AddProbe("a"), &doomed = AddProbe("doomed");
    doomed.CallLater("Ring", 0.1f, &Probe::Ring);
    doomed.GetNode().Destroy();
    game.Step();
    Happened();

    a.CallLater("Ring", 0, &Probe::Ring);
    a.CallLater("Knock", 0, &Probe::Knock);
    // The wait is 12 frames and gives 12 rings: a call without delay made inside a tick waits for
    // the next one. Knock was due in this same tick and is still cancelled.
    a.during["ring"] = [&] {
        a.CancelCall("Knock");
        a.CallLater("Ring", 0, &Probe::Ring);
    };
    game.Wait(0.2);
    EXPECT_EQ(Happened(), Journal(12, "a:ring"));
}

}  // namespace
