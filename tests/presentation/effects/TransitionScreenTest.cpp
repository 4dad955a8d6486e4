/*
 * Plays a screen transition in and out and checks its progress, its visibility and the moment its
 * callback runs. The fixture builds the screen inside the launched scene and counts callbacks in
 * one shared counter, so the expected counts grow within a test.
 */
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "presentation/effects/TransitionScreen.h"
#include "support/GameTest.h"

namespace {

class Transition : public GameTest {
protected:
    Transition() {
        LaunchScene([this] {
            Node& node = Node::Create("Transition");
            screen = node.Add<TransitionScreen>();
            screen->image = node.Add<Image>();
        });
    }

    bool IsUp() const { return screen->GetNode().ActiveSelf(); }

    Ref<TransitionScreen> screen;
    int completions = 0;
    const TransitionScreen::Callback count = [this] { ++completions; };
};

TEST_F(Transition, CoversAndRevealsOnRealTime) {
    // With game time stopped, progress can come only from real time.
    Time::SetScale(0);
    EXPECT_FALSE(IsUp());
    screen->TransitionIn(count);
    game.Wait(0.3);
    // The sweep lasts 0.45 seconds, so after 0.3 it is about two thirds done; the tolerance allows
    // for whole frames.
    EXPECT_NEAR(screen->image->material->progress, 0.3 / 0.45, 0.04);
    game.Wait(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(screen->SetProgressGetter(), 1);

    screen->TransitionOut(count);
    game.Wait(0.5);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(IsUp());
}

TEST_F(Transition, AnInterruptedOneLosesItsCallback) {
    screen->TransitionOut(count);
    game.Wait(0.2);
    screen->TransitionIn({});
    // The new transition starts from zero instead of going on from where the interrupted one
    // stood.
    EXPECT_EQ(screen->SetProgressGetter(), 0);
    game.Wait(1);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(IsUp());
    EXPECT_EQ(screen->SetProgressGetter(), 1);
}

TEST_F(Transition, AFadeOnlyWaitsAndAMissingMaterialDoesNotEvenThat) {
    screen->type = TransitionScreen::Type::Fade;
    screen->TransitionIn(count);
    // The fade leaves progress untouched and calls back between 0.4 and 0.5 seconds.
    game.Wait(0.4);
    EXPECT_EQ(screen->SetProgressGetter(), 0);
    EXPECT_EQ(completions, 0);
    game.Wait(0.1);
    EXPECT_EQ(completions, 1);

    // No image was assigned, so the callback runs within the call itself and a line is logged.
    Node::Create("Bare").Add<TransitionScreen>().TransitionIn(count);
    EXPECT_EQ(completions, 2);
    EXPECT_NE(game.LogLines().back().find("Transition material is missing."), std::string::npos);
}

}  // namespace
