/*
 * Checks how the squad steers, leans, fires, and gains or loses soldiers. The steering tests drive
 * a simulated finger through StartByPressingAt and HoldAt, in fractions of the screen's width, and
 * read the squad's x. The firing tests look at bullets on the track or at the soldiers' fireDelay
 * values. The crowd tests compare soldiers with their slots through OffTheirSlots, which shows who
 * is still gliding into place.
 */
#include <climits>
#include <set>

#include "content/models/SoldierModel.h"
#include "content/templates/TrackRules.h"
#include "game/squad/Bullet.h"
#include "game/squad/Solider.h"
#include "platform/animation/Animator.h"
#include "support/RunTest.h"

namespace {

class Squads : public RunTest {
protected:
    static float X() { return PositionOf(Squad()).x; }

    static std::vector<float> FireDelays() {
        std::vector<float> delays;
        for (const Ref<Solider>& solider : Squad().soliders) delays.push_back(solider->fireDelay);
        return delays;
    }

    static int OffTheirSlots() {
        int count = 0;
        for (int i = 0; i < SquadSize(); ++i) {
            // The comparison adds 0 or 1 per soldier. The small tolerance keeps rounding from
            // counting as being off a slot.
            count += glm::distance(Squad().soliders[i]->GetNode().LocalPosition(), Squad().GetRunnerLocalPosition(i)) >
                     1e-4f;
        }
        return count;
    }

    void HoldAt(float screenX, double seconds) {
        // With zero seconds this moves the finger and lets no time pass, so that the caller can
        // choose the length of the next frame.
        game.MoveTo({screenX * game.options.screenSize.x, 400});
        game.Wait(seconds);
    }

    // The press lands on the menu, and the same drag goes on to steer.
    void StartByPressingAt(float screenX) {
        Open();
        game.Press({screenX * game.options.screenSize.x, 400});
        game.Wait(0.1);
        ASSERT_EQ(Manager().State(), RunState::Running);
    }
};

using testing::FloatEq;
using testing::Pointwise;

TEST_F(Squads, CrossTheRoadInSixTenthsOfTheScreenAndLeaveABoundAtOnce) {
    StartByPressingAt(0.5f);
    HoldAt(0.05f, 1);
    EXPECT_NEAR(X(), Squad().minX, 0.01);
    // The finger went well past the bound, but that excess is not owed back: moving 0.02 of the
    // width the other way already shifts the squad.
    HoldAt(0.07f, 0.1);
    EXPECT_GT(X(), Squad().minX + 0.05f);

    // Measured from the turning point at 0.05, this is 0.5 of the width and falls short of the far
    // bound. The next position is 0.67 away, past the six tenths needed.
    HoldAt(0.55f, 1);
    EXPECT_LT(X(), Squad().maxX - 0.2f);
    HoldAt(0.72f, 1);
    EXPECT_NEAR(X(), Squad().maxX, 0.01);
}

TEST_F(Squads, SmoothAHitchAsAShortFrameAndStopWhereTheFingerLifts) {
    const auto afterOneFrameOf = [this](double seconds) {
        StartByPressingAt(0.5f);
        HoldAt(0.7f, 0);
        game.Step(seconds);
        return X();
    };
    const float afterAHitch = afterOneFrameOf(0.2);
    // A frame of 0.2 s moves the squad no further than one of 1/30 s. The check that follows is
    // needed because two squads that never moved would also be equal.
    EXPECT_FLOAT_EQ(afterAHitch, afterOneFrameOf(1.0 / 30));
    EXPECT_GT(afterAHitch, 0);

    game.Release();
    game.Wait(0.5);
    EXPECT_FLOAT_EQ(X(), afterAHitch);
}

TEST_F(Squads, FinishALeanBeforeLeavingIt) {
    StartByPressingAt(0.5f);
    const Solider& front = *Squad().soliders[0];
    game.Wait(0.5);
    HoldAt(0.4f, 1.0 / 60);
    EXPECT_EQ(front.state, PlayerAnimationState::left);

    float leaned = 0;
    // The finger creeps to the right while the lean to the left goes on. Turn is read before each
    // frame, so the value kept is from the last frame still in the left state, and it must be the
    // full -1. The bound on x ends the loop if the state never changes.
    for (float x = 0.4f; front.state == PlayerAnimationState::left && x < 1; x += 0.01f) {
        leaned = front.animator->GetFloat("Turn");
        HoldAt(x, 1.0 / 60);
    }
    EXPECT_EQ(leaned, -1);
    EXPECT_EQ(front.state, PlayerAnimationState::right);
}

TEST_F(Squads, FireTheirFirstVolleyAtOnceAndThenByTheClock) {
    Open();
    Manager().OnLevelStart();
    const auto inFlight = [] { return !OnTrack<Bullet>().empty(); };
    EXPECT_NEAR(SecondsUntil(inFlight), 2.0 / 60, 0.001);

    const Bullet& bullet = Nearest<Bullet>();
    const double flight = SecondsUntil([&] { return !inFlight(); });
    // The whole flight takes 1 / moveSpeed seconds, whatever the distance.
    EXPECT_NEAR(flight, 1 / bullet.moveSpeed, 0.02);
    EXPECT_NEAR(glm::distance(PositionOf(bullet), Squad().target->Position()), 0, 1e-4);
    // Flight and pause together make up one firing period, about 2.94 s.
    EXPECT_NEAR(flight + SecondsUntil(inFlight), 0.5 / 0.17, 0.02);
}

TEST_F(Squads, KeepTheirRearSilentAtTheHighestFireRate) {
    WriteSave(R"({"FireRate": 42})");
    Play("{}", 20);
    std::set<int> shooters;
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        for (const Bullet* bullet : OnTrack<Bullet>()) {
            for (int i = 0; i < 20; ++i) {
                const Vec3 muzzle = Squad().soliders[i]->shootingTransform->Position();
                // A bullet that lies exactly on a muzzle has just been fired, which tells whose it
                // is.
                if (glm::distance(PositionOf(*bullet), muzzle) < 1e-4f) shooters.insert(i);
            }
        }
    }
    // The delay of soldier 16 is the period itself, to the frame.
    shooters.erase(16);
    // Sixteen different shooters, all below 16, can only be soldiers 0 to 15, so 17 to 19 stayed
    // silent.
    EXPECT_EQ(shooters.size(), 16u);
    EXPECT_LT(*shooters.rbegin(), 16);
}

TEST_F(Squads, LoseFromTheFrontAndSpreadTheVolleyAgain) {
    Play("{}", 5);
    const Ref<Solider> third = Squad().soliders[2];
    Squad().AdSoliders(-2);
    EXPECT_EQ(Squad().soliders[0], third);
    // The delays spread evenly over half a second again: three soldiers get 0, 0.5 / 3 and 1 / 3.
    EXPECT_THAT(FireDelays(), Pointwise(FloatEq(), {0.0f, 0.5f / 3, 1.0f / 3}));
    EXPECT_EQ(OffTheirSlots(), 3);
    game.Wait(0.55);
    EXPECT_EQ(OffTheirSlots(), 0);

    // INT_MIN has no positive counterpart in an int, so a loss of this size must not be handled by
    // simply negating it.
    Squad().AdSoliders(INT_MIN);
    EXPECT_EQ(Manager().State(), RunState::Lost);
}

TEST_F(Squads, KeepTheGapInTheVolleyAfterAContact) {
    Play("{}", 5);
    Solider& fallen = *Squad().soliders[1];
    Squad().DeductRunner(fallen);
    // The second call for the same soldier must change nothing. Five soldiers had delays 0.1
    // apart, and only the 0.1 of the fallen one is missing afterwards.
    Squad().DeductRunner(fallen);
    EXPECT_THAT(FireDelays(), Pointwise(FloatEq(), {0.0f, 0.2f, 0.3f, 0.4f}));
}

TEST_F(Squads, OnlyPopAtTheCrowdLimit) {
    PatchData("tuning.json", R"({"PlayerController": {"crowdLimit": 6}})");
    Play("{}", 5);
    // The first slot is the centre, so a soldier who pops from there is not off it.
    const std::pair<int, int> gainsAndGliders[] = {{4, 1}, {4, 4}, {0, 1}, {99, 5}};
    for (const auto& [gain, gliders] : gainsAndGliders) {
        Squad().AdSoliders(gain);
        EXPECT_EQ(SquadSize(), 6);
        EXPECT_EQ(OffTheirSlots(), gliders) << gain;
        game.Wait(0.55);
    }
}

TEST_F(Squads, FitTheRoadAtFullStrength) {
    Play("{}", 500);
    ASSERT_EQ(SquadSize(), 150);
    for (const Ref<Solider>& solider : Squad().soliders) {
        // The radius is added so that the soldier's whole body, and not just his centre, has to
        // fit on the road.
        EXPECT_LT(std::abs(PositionOf(*solider).x) + SoldierModel::kRadius, TrackRules::kRoadHalfWidth);
    }
}

TEST_F(Squads, BringNoArmedShotIntoTheNextLevel) {
    Play("{}", 10);
    Manager().RestartScene();
    // The gain in the menu brings soldiers back into use, and a shot left armed in the run before
    // would go off during the wait.
    Squad().AdSoliders(20);
    game.Wait(0.5);
    EXPECT_THAT(OnTrack<Bullet>(), testing::IsEmpty());
}

}  // namespace
