/*
 * Checks how routines run, wait, stop and fail on the component that started them. A routine runs
 * inside StartRoutine up to its first unfinished wait, and later frames resume it. An awaited
 * routine hands back to its caller in the same frame, and a stop or an exception ends the whole
 * chain.
 */
#include "platform/core/Time.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Routines : public ProbeTest {
protected:
    // The probe member exists by now, so this step starts it and its first callbacks are
    // discarded.
    Routines() {
        game.Step();
        Happened();
    }

    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        probe.Note(what);
    }

    Probe& probe = AddProbe("a");
};

TEST_F(Routines, RunAtOnceAndLoseNoFrameToOneThatNeverWaits) {
    // Kept in a variable because the routine uses the lambda's captures for as long as it runs.
    const auto outer = [&]() -> Routine {
        co_await NoteAfter(Until([] { return true; }), "first");
        co_await NoteAfter(Seconds(0.5f), "second");
        probe.Note("third");
    };
    const RoutineHandle handle = probe.StartRoutine(outer());
    EXPECT_THAT(Happened(), ElementsAre("a:first"));

    // The second wait began inside StartRoutine, so it ends exactly 0.5 seconds later; one frame
    // lost between the two would show here.
    game.Wait(0.5 - Playtest::kFrameSeconds);
    EXPECT_THAT(Happened(), IsEmpty());
    game.Step();
    EXPECT_THAT(Happened(), ElementsAre("a:second", "a:third"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Routines, OnlyRealTimeWaitsEndWhileTheGameStandsStill) {
    Time::SetScale(0);
    probe.StartRoutine(NoteAfter(Seconds(0.1f), "game"));
    probe.StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
    game.Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("a:real"));
}

TEST_F(Routines, StopWhenTheirNodeIsDeactivatedHoweverBriefly) {
    probe.StartRoutine(NoteAfter(NextFrame(), "stopped"));
    probe.SetActive(false);
    // An inactive node takes no routine, and switching it on again brings back neither this one
    // nor the one stopped before.
    probe.StartRoutine(NoteAfter(NextFrame(), "refused"));
    probe.SetActive(true);
    game.Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("a:disable", "a:enable"));
}

TEST_F(Routines, MayEndThemselvesAndThenRunOnToTheirNextWait) {
    RoutineHandle handle;
    const auto quitter = [&](std::function<void()> quit) -> Routine {
        co_await NextFrame();
        // Stopping does not cut off code that is already running, so the next line still runs; the
        // wait after it never returns.
        quit();
        journal.push_back("still running");
        co_await NoteAfter(NextFrame(), "never");
    };

    handle = probe.StartRoutine(quitter([&] { handle.Stop(); }));
    game.Wait(1);
    probe.StartRoutine(quitter([&] { probe.SetActive(false); }));
    game.Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("still running", "a:disable", "still running"));
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAsAFault) {
    probe.during["inner"] = [] { throw std::runtime_error("broken"); };
    const auto outer = [&]() -> Routine {
        co_await NoteAfter(NextFrame(), "inner");
        probe.Note("never");
    };
    probe.StartRoutine(outer());
    // The exception ends inner and outer together, and the wait that follows does not throw, so
    // nothing of the chain is left to run.
    EXPECT_THROW(game.Step(), PlaytestFailure);
    game.Wait(1);
    EXPECT_THAT(Happened(), ElementsAre("a:inner"));
}

TEST_F(Routines, AConditionMayStopItsOwnRoutineOrEndItByThrowing) {
    bool isTime = false;
    RoutineHandle handle;
    const auto stopping = [&] {
        // Both conditions are first asked inside StartRoutine, before the handle is assigned,
        // hence the flag. Stop wins over the true returned after it, and the condition that threw
        // is not asked again.
        if (isTime) handle.Stop();
        return isTime;
    };
    const auto throwing = [&]() -> bool { return isTime ? throw std::runtime_error("broken") : false; };
    handle = probe.StartRoutine(NoteAfter(Until(stopping), "never"));
    probe.StartRoutine(NoteAfter(Until(throwing), "never"));

    isTime = true;
    EXPECT_THROW(game.Step(), PlaytestFailure);
    game.Wait(1);
    EXPECT_THAT(Happened(), IsEmpty());
}

}  // namespace
