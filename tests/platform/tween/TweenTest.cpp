/*
 * Checks how tweens move values over game or real time, how they end and how sequences order them.
 * The tests start tweens on a shared node, advance the game by known times and compare the values
 * reached with worked-out ones. A counter shows how often callbacks ran.
 */
#include <gmock/gmock.h>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using Tweens::Axis;

namespace {

constexpr float kClose = 1e-4f;

class TweenTest : public WorldTest {
protected:
    Tween MoveX(float to, float seconds) { return Tweens::MoveLocal(node, Axis::X, to, seconds); }
    float X() const { return node.LocalPosition().x; }

    Node& node = Node::Create("Target");
    int completions = 0;
};

TEST_F(TweenTest, EasesFromWhereTheValueIsAfterTheDelayAndEndsExactly) {
    const struct {
        Ease ease;
        float halfWay;
    } cases[] = {{Ease::Unset, 0.75f},
                 {Ease::Linear, 0.5f},
                 {Ease::InQuad, 0.25f},
                 {Ease::OutSine, 0.70711f},
                 {Ease::OutBack, 1.0877f}};
    for (const auto& [ease, halfWay] : cases) {
        completions = 0;
        const Tween tween = MoveX(3, 0.2f).SetEase(ease).SetDelay(0.1f).OnComplete([this] { ++completions; });
        game.Wait(0.05);
        // This falls within the delay, so the tween must start from 2 and not from where the node
        // was when it was made. After 0.2 s, half of its own 0.2 s has passed, giving 2 + halfWay;
        // OutBack overshoots to 3.0877.
        node.SetLocalPosition({2, 0, 0});
        game.Wait(0.15);
        EXPECT_NEAR(X(), 2 + halfWay, kClose);
        game.Wait(0.1);
        EXPECT_EQ(X(), 3);
        EXPECT_FALSE(tween.IsActive());
        game.Step();
        EXPECT_EQ(completions, 1);
    }
}

TEST(Curve, IsSmoothBetweenItsKeysAndLevelBeyondThem) {
    // Each key holds time, value and slope. These are taken from t squared, which a cubic between
    // two keys reproduces exactly.
    const Curve square{{{0, 0, 0}, {1, 1, 2}, {3, 9, 6}}};
    for (const float t : {0.0f, 0.3f, 1.0f, 2.5f}) EXPECT_NEAR(square.At(t), t * t, kClose);
    EXPECT_EQ(square.At(-1), 0);
    EXPECT_EQ(square.At(4), 9);
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    const Tween frozen = MoveX(1, 0.1f);
    Tweens::DelayedCall(node, 0.1f, [this] { ++completions; }).OnRealTime();
    game.Wait(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(frozen.IsActive());
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetIsDestroyed) {
    const auto count = [this] { ++completions; };
    Node& doomed = Node::Create("Doomed");
    Node& other = Node::Create("Other");
    const Tween byHandle = Tweens::Scale(other, kZero, 1).OnComplete(count);
    const Tween byTarget = MoveX(1, 1).OnComplete(count);
    const Tween byDestruction = Tweens::Move(doomed, kOne, 1).OnComplete(count);
    game.Wait(0.5);

    byHandle.Kill();
    Tweens::KillAll(node);
    doomed.Destroy();
    game.Step();
    EXPECT_FALSE(byHandle.IsActive() || byTarget.IsActive() || byDestruction.IsActive());

    // These take over the memory of the three, whose handles must not reach them.
    game.Step();
    for (int i = 0; i < 3; ++i) Tweens::DelayedCall(other, 0.1f, count);
    for (const Tween& stale : {byHandle, byTarget, byDestruction}) stale.Kill();
    Tweens::KillAll(node);
    game.Wait(1);
    EXPECT_EQ(completions, 3);
    // The killed tween was half done, and the default ease had brought it to 0.75 by then, where
    // it stays.
    EXPECT_NEAR(X(), 0.75f, kClose);
}

TEST_F(TweenTest, ASequenceRunsItsStepsInOrderOfTimeEvenWithinOneLongFrame) {
    std::vector<float> passed;
    const auto note = [&] { passed.push_back(X()); };
    // On the sequence's clock, x goes to 2 by 0.1 s and back to 0 by 0.3 s; y runs from 0.3 to 0.4
    // s and z, joined to it, from 0.3 to 0.5 s. The first two are given out of order.
    Tweens::Sequence(node)
        .Insert(0.1f, MoveX(0, 0.2f).SetEase(Ease::Linear))
        .Insert(0, MoveX(2, 0.1f).OnComplete(note))
        .Append(Tweens::MoveLocal(node, Axis::Y, 1, 0.1f))
        .Join(Tweens::MoveLocal(node, Axis::Z, 1, 0.2f))
        .OnComplete(note);

    game.Step(0.2);
    EXPECT_NEAR(X(), 1, kClose);
    EXPECT_EQ(node.LocalPosition().y, 0);
    game.Step(0.2);
    EXPECT_NEAR(glm::distance(node.LocalPosition(), Vec3(0, 1, 0.75f)), 0, kClose);
    // The callback saw x at 2, the end of its own step, although the same long frame went on to 1.
    EXPECT_THAT(passed, ElementsAre(2));
    game.Step(0.1);
    EXPECT_THAT(passed, ElementsAre(2, 0));
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequenceAndMakeNewTweens) {
    const Tween sequence = Tweens::Sequence(node).OnComplete([] { FAIL(); });
    sequence.Append(Tweens::DelayedCall(node, 0.1f, [&] {
        sequence.Kill();
        // Made within a step of the game, even calls without delay wait for the next one.
        for (int i = 0; i < 100; ++i) Tweens::DelayedCall(node, 0, [this] { ++completions; });
    }));
    sequence.Append(MoveX(1, 0.1f));

    // Long enough for the whole sequence, so the kill must stop the second step and the completion
    // within the same frame.
    game.Step(0.3);
    EXPECT_EQ(completions, 0);
    game.Step();
    EXPECT_EQ(completions, 100);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AJumpArcsAndAPunchComesBack) {
    Tweens::Jump(node, {4, 2, 0}, 3, 1, 0.2f);
    Tweens::PunchScale(node, kOne * 0.2f, 0.2f, 2, 0.25f);
    game.Wait(0.1);
    // Halfway, the node has climbed 1 of its 2 and stands at the top of the arc, 3 higher, which
    // makes 4.
    EXPECT_NEAR(glm::distance(node.Position(), Vec3(2, 4, 0)), 0, kClose);
    EXPECT_NEAR(node.LocalScale().x, 1.2f, kClose);
    game.Wait(0.1);
    EXPECT_EQ(node.Position(), Vec3(4, 2, 0));
    EXPECT_EQ(node.LocalScale(), kOne);
}

TEST_F(TweenTest, AMaterialTweenLeavesTheRenderersNextMaterialAlone) {
    MeshRenderer& renderer = node.Add<MeshRenderer>();
    Tweens::MaterialFloat(renderer.OwnMaterial(), "_Fade", 0, 0.2f).OnComplete([this] { ++completions; });
    game.Wait(0.1);
    EXPECT_NEAR(renderer.GetMaterial().fade, 0.25f, kClose);

    // The tween still completes, while the new material keeps its fade of 1.
    renderer.SetMaterial({});
    game.Wait(0.1);
    EXPECT_EQ(renderer.GetMaterial().fade, 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
