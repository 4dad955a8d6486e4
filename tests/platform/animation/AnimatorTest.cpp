/*
 * Plays a small graph of four states on a body with one limb and checks states, events and poses.
 * Triggers and bools choose the transitions, each step advances the state and raises the events it
 * passes, and the pose functions move the limb relative to its rest at x = 10. Most numbers come
 * from Walk, whose cycle lasts 0.1 seconds and raises Step halfway, at 0.05.
 */
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "support/GameTest.h"

namespace {

constexpr float kClose = 1e-4f;

// Event and pose times are fractions of a state's length, not seconds. A transition with an empty
// source applies from any state, and the number at the end of a transition is its blend in
// seconds.
const AnimationGraph& Brawler() {
    using enum AnimationTransition::When;
    const auto stride = [](std::span<PartPose> parts, float t, const Animator& animator) {
        parts[0].offset.x = t + animator.GetFloat("Turn");
    };
    const auto swell = [](std::span<PartPose> parts, float t, const Animator&) { parts[0].scale = kOne * (1 + t); };
    static const AnimationGraph graph{
        .states = {{.name = "Idle", .loops = true},
                   {.name = "Walk", .seconds = 0.1f, .loops = true, .pose = stride, .events = {{0.5f, "Step"}}},
                   {.name = "Attack", .seconds = 0.5f, .events = {{1, "Blow"}}},
                   {.name = "Die", .seconds = 0.2f, .pose = swell}},
        .transitions = {{"", "Die", Triggered, "Die", 0},
                        {"Idle", "Attack", Triggered, "Attack"},
                        {"Attack", "Idle", StateEnds},
                        {"Idle", "Walk", BoolIsTrue, "Walk", 0},
                        {"Walk", "Idle", BoolIsFalse, "Walk", 0.2f}},
        .floats = {"Turn"}};
    return graph;
}

// Being a component, the counter is copied along with the body.
struct Tally : Component {
    void Count() { ++count; }
    int count = 0;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() { animator.AddPart(limb); }

    Node& body = Node::Create("Body");
    Node& limb = body.AddChild("Limb", {10, 0, 0});
    Animator& animator = body.Add<Animator>(Brawler());
    Tally& tally = body.Add<Tally>();
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionCanUseItAndIsUsedOnce) {
    animator.On("Blow").Bind(tally, &Tally::Count);
    animator.SetTrigger("Attack");
    game.Step();
    // Attack has no use for this second trigger, so it waits. The first Blow falls at the end of
    // Attack, after 0.5 seconds; back in Idle the trigger starts one more Attack, which makes two.
    animator.SetTrigger("Attack");
    game.Wait(0.45);
    EXPECT_EQ(tally.count, 0);
    game.Wait(2);
    EXPECT_EQ(tally.count, 2);
    EXPECT_EQ(animator.CurrentState(), "Idle");

    animator.SetTrigger("Attack");
    animator.ResetTrigger("Attack");
    game.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_THROW(animator.SetTrigger("Dance"), std::invalid_argument);
}

TEST_F(AnimatorTest, RaisesAnEventOncePerCycleWhateverTheFrameRateAndSpeed) {
    animator.On("Step").Bind(tally, &Tally::Count);
    animator.SetBool("Walk", true);
    // Starts past the Step at 0.5, which must not be made up for. The next 0.3 seconds then span
    // three cycles, and 0.5 seconds at double speed span ten.
    animator.Play("Walk", 0.6f);
    game.Step();
    EXPECT_EQ(tally.count, 0);
    game.Step(0.3);
    EXPECT_EQ(tally.count, 3);
    animator.speed = 2;
    game.Wait(0.5);
    EXPECT_EQ(tally.count, 13);

    Time::SetScale(0);
    game.Wait(0.5);
    EXPECT_EQ(tally.count, 13);
    animator.onRealTime = true;
    game.Wait(0.5);
    EXPECT_EQ(tally.count, 23);
}

TEST_F(AnimatorTest, AListenerMayDisableTheAnimatorInMidFrame) {
    animator.On("Step").Add(tally, [this] {
        tally.Count();
        animator.SetEnabled(false);
    });
    animator.SetBool("Walk", true);
    // The step covers three cycles, but the remaining events are dropped once the first one
    // disables the animator.
    game.Step(0.3);
    EXPECT_EQ(tally.count, 1);
}

TEST_F(AnimatorTest, PosesPartsFromTheirRestAndBlendsIntoTheNextState) {
    animator.SetBool("Walk", true);
    animator.SetFloat("Turn", 1.5f);
    game.Wait(0.05);
    // Rest 10 + half a cycle 0.5 + Turn 1.5 = 12. Halfway through the 0.2 second blend the offset
    // of 2 is down to 1.
    EXPECT_NEAR(limb.LocalPosition().x, 12, kClose);
    animator.SetBool("Walk", false);
    game.Wait(0.1);
    EXPECT_NEAR(limb.LocalPosition().x, 11, kClose);
    game.Wait(0.2);
    EXPECT_EQ(limb.LocalPosition().x, 10);
}

TEST_F(AnimatorTest, HoldsALastPoseAndLeavesAloneWhatThePoseDoesNotChange) {
    animator.SetTrigger("Die");
    game.Step();
    // The pose of Die sets only the scale, so a position given from outside has to survive while
    // the last pose is held.
    limb.SetLocalPosition(kUp);
    game.Wait(1);
    EXPECT_EQ(limb.LocalScale(), kOne * 2.0f);
    EXPECT_EQ(limb.LocalPosition(), kUp);
}

TEST_F(AnimatorTest, ComesBackFromAPoolWithNoTraceOfItsLastLife) {
    animator.Play("Die", 0.5f);
    game.Step();
    // Still pending when the body goes inactive; if it survived, the first step afterwards would
    // lead to Die, not Idle.
    animator.SetTrigger("Die");
    body.SetActive(false);
    EXPECT_GT(limb.LocalScale().x, 1.5f);

    body.SetActive(true);
    EXPECT_EQ(limb.LocalScale(), kOne);
    game.Step();
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ACopyInACrowdRunsItsOwnEventsAndMovesItsOwnPartsOnlyForDrawing) {
    animator.On("Step").Bind(tally, &Tally::Count);
    animator.posesOnlyWhenDrawn = true;
    Node& copy = body.Instantiate();
    copy.Get<Animator>()->SetBool("Walk", true);
    game.Wait(0.05);
    // Events come on time even while the parts wait for drawing, and the copied binding counts on
    // the copy's own Tally.
    EXPECT_EQ(copy.Get<Tally>()->count, 1);
    EXPECT_EQ(tally.count, 0);
    EXPECT_EQ(copy.Find("Limb")->LocalPosition().x, 10);

    Animator::PoseForDrawing();
    EXPECT_NEAR(copy.Find("Limb")->LocalPosition().x, 10.5f, kClose);
    EXPECT_EQ(limb.LocalPosition().x, 10);
}

}  // namespace
