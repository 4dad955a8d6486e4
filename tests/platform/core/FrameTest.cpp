/*
 * Runs single frames and checks what the main loop keeps to: the order of its phases, game time
 * against real time, pause, input, and a fresh start at each launch. Probes and Steppers write
 * down when they are called, and the tests compare the order. Happened(true) also lists the update
 * and late calls, which plain Happened() leaves out. Reading the journal empties it, so a bare
 * call discards what came before.
 */
#include <thread>

#include "platform/core/DispatchedBehaviour.h"
#include "platform/core/MainThread.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tweens.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs a function in each physics step, through the dispatcher.
class Stepper final : public DispatchedBehaviour {
public:
    explicit Stepper(std::function<void()> eachStep) : step(std::move(eachStep)) {}

    void FixedStepUpdate() override { step(); }

private:
    std::function<void()> step;
};

using Frame = ProbeTest;

TEST_F(Frame, RunsItsPhasesInOrder) {
    Probe& probe = AddProbe("a");
    Node::Create("stepper").Add<Stepper>([&] { probe.Note("step"); });
    Tweens::DelayedCall(probe, 0.001f, [&] { probe.Note("tween"); });
    // The probe is a parameter, not a capture: the lambda is a temporary and is gone when the
    // routine resumes, while parameters live on in the coroutine.
    probe.StartRoutine([](Probe& owner) -> Routine {
        co_await NextFrame();
        owner.Note("routine");
    }(probe));
    probe.CallLater("Ring", 0, &Probe::Ring);
    // Destruction waits for the end of the frame, so the later phases still run for this node.
    probe.during["update"] = [&] { probe.GetNode().Destroy(); };
    // Joined before the step, so the function is certain to be queued by then.
    std::thread([&] { MainThread::Post([&] { probe.Note("posted"); }); }).join();

    game.Step();
    EXPECT_THAT(Happened(true), ElementsAre("a:create", "a:enable", "a:posted", "a:start", "a:step", "a:update",
                                            "a:ring", "a:routine", "a:tween", "a:late", "a:disable", "a:destroy"));
}

TEST_F(Frame, CapsGameTimeButNotRealTime) {
    const auto stepsBefore = Time::StepNumber();
    game.Step(2);
    // Game time is cut to 1/3 second, which makes 20 physics steps of 1/60.
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Time::RealDelta(), 2);
    EXPECT_EQ(Time::StepNumber() - stepsBefore, 20u);

    Time::SetScale(0);
    game.Wait(1);
    EXPECT_EQ(Time::StepNumber() - stepsBefore, 20u);
}

TEST_F(Frame, DrawsSteppedMotionAtAnEvenSpeedWhateverTheFrameRate) {
    Node& track = Node::Create("track");
    const Node& passenger = track.AddChild("passenger", {1, 0, 0});
    track.Add<Stepper>([&] { track.StepTo(track.Position() - kForward * 6.0f * Time::kFixedStep); });
    game.Wait(0.1);

    // Some frames are shorter than a physics step and may hold none, yet the drawn position must
    // move 6 units per second in each, such as 6/144 in the first.
    for (const double seconds : {1 / 144.0, 1 / 144.0, 1 / 45.0, 1 / 45.0, 1 / 45.0, 1 / 61.0, 1 / 59.0}) {
        const float before = passenger.Drawn().position.z;
        game.Step(seconds);
        EXPECT_NEAR(before - passenger.Drawn().position.z, 6 * seconds, 1e-4) << seconds;
    }
}

TEST_F(Frame, GoesOnAfterACallbackThrows) {
    // Reading through an empty Ref throws. The frame is finished before the failure comes out, so
    // b still updates and a still gets its late call.
    AddProbe("a").during["update"] = [] { Ref<Node>()->Destroy(); };
    AddProbe("b");
    try {
        game.Step();
        FAIL() << "a fault must fail a playtest";
    } catch (const PlaytestFailure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("empty Ref<Node>"));
    }
    EXPECT_THAT(Happened(true), testing::IsSupersetOf({"b:update", "a:late"}));
}

TEST_F(Frame, APauseSavesAndStopsEverythingButRealTime) {
    AddProbe("a").during["pause"] = [] { Prefs::SetInt("SavedOnPause", 7); };
    game.Press({10, 10});
    game.Step();
    Happened();
    const double gameTime = Time::Now(), realTime = Time::RealNow();

    game.GetHandset().SetInBackground(true);
    // The file already holds the value set in the pause callback, so saving follows the callbacks
    // and does not wait for another frame.
    EXPECT_THAT(ReadWholeFile(save.Path() / "prefs.json"), HasSubstr("\"SavedOnPause\": 7"));
    game.Wait(2);
    game.GetHandset().SetInBackground(false);
    EXPECT_THAT(Happened(true), ElementsAre("a:pause", "a:resume"));
    EXPECT_EQ(Time::Now(), gameTime);
    EXPECT_NEAR(Time::RealNow(), realTime + 2, 1e-6);

    game.Step();
    EXPECT_TRUE(Input::PointerCancelled());
}

TEST_F(Frame, ATapWithinOneFrameIsSeenPressedAndThenReleased) {
    game.Press({10, 20});
    game.MoveTo({30, 20});
    // All three inputs come before one step; the release is held back to the next, or the press
    // would go unseen.
    game.Release();
    game.Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    game.Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(30, 20));
}

PerLaunch<int> lives{3};

TEST_F(Frame, ANewLaunchStartsFromScratch) {
    const float firstRoll = Random::Range(0, 1);
    const Ref<Node> node = Node::Create("old");
    // This line and the next two leave something behind that a new launch must drop. If the posted
    // function ran there, lives would be -1.
    lives = 0;
    Time::SetScale(0);
    MainThread::Post([] { lives = -1; });

    LaunchScene([] { Node::Create("new"); });
    EXPECT_EQ(*lives, 3);
    EXPECT_FALSE(node);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Random::Range(0, 1), firstRoll);
}

using Dispatcher = ProbeTest;

TEST_F(Dispatcher, KeepsTheOrderOfEnablingWhileCallbacksChangeIt) {
    std::string order;
    Node &a = Node::Create("a"), &b = Node::Create("b"), &c = Node::Create("c"), &d = Node::Create("d");
    d.SetActive(false);
    bool once = true;
    a.Add<Stepper>([&] {
        order += 'a';
        if (!std::exchange(once, false)) return;
        // d and then b are enabled during the pass and join the end of the list, so they wait for
        // the next one, which runs c, d, b.
        d.SetActive(true);
        b.SetActive(false);
        b.SetActive(true);
        a.Destroy();
    });
    for (Node* node : {&b, &c, &d}) node->Add<Stepper>([&order, node] { order += node->Name(); });

    game.Step();
    order += '|';
    game.Step();
    EXPECT_EQ(order, "ac|cdb");
}

}  // namespace
