/*
 * Checks how gate panels count hits, share the road, change the squad once and return from the
 * pool. Face starts a run and stops the track in front of a group, so that a test can hit chosen
 * panels with HitAndSettle and read the result through Labels and Shares. RunThrough sets the
 * track moving again until the gate fades, which means that the squad has crossed. The crossing
 * tests build their own levels instead, since speed and halting matter there.
 */
#include <fmt/core.h>

#include "game/gates/Gate.h"
#include "game/gates/GateSystem_Double.h"
#include "game/gates/GateSystem_Tripple.h"
#include "platform/core/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldLabel.h"
#include "support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

std::string LevelWithGroup(const char* type, const char* counts, float speed = 6) {
    // Doubled braces are how fmt writes a literal brace; the single pairs take the type, the
    // counts and the speed.
    return fmt::format(R"({{"gateDatas": [{{"gate_Id": 1, "type": "{}", "gates": [{}]}}],
        "layout": {{"moveSpeed": {}, "obstacles": [{{"z": 30, "obstacle": "Gate", "gate_Id": 1}}]}}}})",
                       type, counts, speed);
}

class Gates : public RunTest {
protected:
    // The group stands still, and only the test's own hits reach it.
    void Face(const char* type, const char* counts, int soldiers = 1) {
        Play(LevelWithGroup(type, counts), soldiers);
        HoldFire();
        Track().StopLevelMovement();
    }

    // Panels count from the right.
    static Gate& Panel(int index) { return *OnTrack<Gate>().at(index); }

    void HitAndSettle(int panel, float damage = 1) {
        Panel(panel).OnHit(damage);
        // Longer than the cool-down, so that the next hit on the group counts.
        game.Wait(1.2);
    }

    void RunThrough() {
        // Set directly, which undoes the stop made in Face.
        Track().isLevelMoving = true;
        SecondsUntil([] { return Nearest<Gate>().Fading; });
    }

    static std::vector<std::string> Labels() {
        std::vector<std::string> labels;
        for (const Gate* gate : OnTrack<Gate>()) labels.push_back(gate->CountText->Text());
        return labels;
    }

    // Of a group that spans the road at scale 2.
    static std::vector<float> Shares() {
        std::vector<float> shares;
        for (const Gate* gate : OnTrack<Gate>()) shares.push_back(gate->GetNode().LocalScale().x / 2);
        return shares;
    }

    static auto Are(std::vector<float> shares) { return Pointwise(FloatNear(1e-4f), shares); }
};

TEST_F(Gates, RiseByTheBulletsDamageOnceACooldownAndTurnPositive) {
    Face("Full", "-3");
    const GateSystem& group = *Panel(0).handler;
    // This hit starts the cool-down, so the equal one right after it is lost. Together they add
    // 2.184, taking -3 to -0.816; were both counted, the gate would already be positive.
    Panel(0).OnHit(10);
    HitAndSettle(0, 10);
    EXPECT_NEAR(Panel(0).hits, -0.816, 0.001);
    EXPECT_THAT(Labels(), ElementsAre("-1"));
    EXPECT_EQ(group.leftPole.meshFiler->mesh, group.poleRedMesh);

    HitAndSettle(0, 10);
    EXPECT_THAT(Labels(), ElementsAre("+1"));
    EXPECT_EQ(Panel(0).gradient->color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(group.leftPole.meshFiler->mesh, group.poleGreenMesh);

    // The gain from one hit is capped: 500 damage adds just 3.5.
    HitAndSettle(0, 500);
    EXPECT_NEAR(Panel(0).hits, 1.368 + 3.5, 0.001);
}

TEST_F(Gates, IgnoreHitsInTheMenuAndWhenLocked) {
    // Open stays in the menu, whereas Face starts the run, so the second half tests the lock of
    // the gate type alone.
    Open(LevelWithGroup("Gate_2", "5, 5"));
    HitAndSettle(0);
    EXPECT_THAT(Labels(), ElementsAre("+5", "+5"));

    Face("Lane1_NotInteract", "5");
    HitAndSettle(0);
    EXPECT_THAT(Labels(), ElementsAre("+5"));
}

// The label rounds to the nearest number while the squad changes by the whole part: 2.6 reads +3
// but adds 2, and -0.5 reads -1 but takes nobody and plays the sound for adding.
TEST_F(Gates, GiveTheWholePartOfTheirCount) {
    const struct {
        float count;
        const char* label;
        int squadOfFive;
        const char* sound;
    } cases[] = {
        {2.6f, "+3", 7, "solidersAdded"}, {-0.5f, "-1", 5, "solidersAdded"}, {-2.6f, "-3", 3, "SoliderRemoved"}};
    for (const auto& [count, label, squadOfFive, sound] : cases) {
        Face("Full", count < 0 ? "-1" : "1", 5);
        // Fractions are set by hand, after which ChangeCount brings the label into line.
        Panel(0).hits = count;
        Panel(0).ChangeCount();
        EXPECT_THAT(Labels(), ElementsAre(label));
        game.ClearEvents();
        RunThrough();
        EXPECT_EQ(SquadSize(), squadOfFive) << count;
        EXPECT_EQ(TimesHeard(sound), 1) << count;
    }
}

TEST_F(Gates, InAPairWidenAndGrowAtTheOthersCost) {
    Face("Gate_2", "5, -3");
    // The right panel gains 0.05 of the road with each hit, from 0.5 up to a limit of 0.67, which
    // the fourth hit reaches instead of 0.7.
    const struct {
        const char *right, *left;
        float rightShare;
    } steps[] = {{"+6", "-2", 0.55f}, {"+7", "-1", 0.6f}, {"+8", "-1", 0.65f}, {"+9", "-1", 0.67f}};
    for (const auto& [right, left, rightShare] : steps) {
        Panel(0).OnHit(1);
        HitAndSettle(1);  // Within the cool-down, so it is lost.
        EXPECT_THAT(Labels(), ElementsAre(right, left));
        EXPECT_THAT(Shares(), Are({rightShare, 1 - rightShare}));
    }
    const auto& pair = Nearest<GateSystem_Double>();
    // The road runs from x = 4 on the right to -4, so a share of 0.67 puts the pole 8 * 0.67 from
    // the right edge and the panel's centre at half of that.
    EXPECT_NEAR(pair.MiddlePole.pole->Position().x, 4 - 8 * 0.67, 1e-4);
    EXPECT_NEAR(PositionOf(Panel(0)).x, 4 - 4 * 0.67, 1e-4);
    EXPECT_NEAR(Panel(0).CountText->boxSize.x, 4, 1e-4);

    // Hits on the negative side pull the other way: four of them bring +9 down to +5 and push -1
    // to -5, so the left panel stays negative and the pole red.
    for (int i = 0; i < 4; ++i) HitAndSettle(1);
    EXPECT_THAT(Labels(), ElementsAre("+5", "-5"));
    EXPECT_EQ(pair.MiddlePole.meshFiler->mesh, pair.poleRedMesh);
}

TEST_F(Gates, InATripleKeepTheirSharesWithinTheWhole) {
    Face("Gate_3", "2, 2, -4");
    // The panel hit gains 0.05 and the other two give 0.025 each: 0.333 becomes 0.383 and 0.308.
    // The next hit stops at 0.4, with the others at 0.3.
    HitAndSettle(0);
    EXPECT_THAT(Shares(), Are({0.383f, 0.308f, 0.308f}));
    HitAndSettle(0);
    EXPECT_THAT(Shares(), Are({0.4f, 0.3f, 0.3f}));
    // The middle panel is already at 0.3 and gives nothing more, so the left one takes its 0.04
    // from the right one.
    HitAndSettle(2);
    EXPECT_THAT(Shares(), Are({0.36f, 0.3f, 0.34f}));
    EXPECT_THAT(Labels(), ElementsAre("+3", "+1", "-3"));

    const auto& triple = Nearest<GateSystem_Tripple>();
    // Both posts can move, so the middle panel has to be centred between them and not on the road.
    const float betweenItsPosts =
        (triple.middleLeftPole.pole->Position().x + triple.middleRightPole.pole->Position().x) / 2;
    EXPECT_NEAR(PositionOf(Panel(1)).x, betweenItsPosts, 1e-4);
}

TEST_F(Gates, AreCrossedExactlyOnceAtAnySpeedThoughTheSquadWeavesAcrossTheSeam) {
    // The speed is part of the level and needs a new launch, while a restart is enough between
    // weaves. A weave of 0 keeps the squad exactly on the seam.
    for (float speed : {5.0f, 7.3f, 30.0f, 37.0f, 50.0f}) {
        Open(LevelWithGroup("Gate_2", "10, 10", speed));
        for (float weave : {0, 15, 40}) {
            Manager().RestartScene();
            game.Wait(1.5);
            game.Tap("LevelStart");
            HoldFire();

            const Vec2 centre = Input::ScreenSize() / 2.0f;
            game.Press(centre);
            // The group starts at z = 30, so at -36 it is 6 units behind the squad. The finger
            // swings by weave pixels around the centre.
            for (float phase = 0; PositionOf(Track()).z > -36; phase += 0.6f) {
                game.Step();
                game.MoveTo(centre + Vec2(weave * std::sin(phase), 0));
            }
            game.Release();
            // One soldier plus 10. Missing the group would leave 1, and taking both panels would
            // make 21.
            EXPECT_EQ(SquadSize(), 11) << speed << " " << weave;
        }
    }
}

TEST_F(Gates, AreCrossedOnceThoughTheTrackHaltsWithTheSquadInside) {
    Play(R"({"gateDatas": [{"gate_Id": 1, "type": "Gate_2", "gates": [10, 10]}],
        "layout": {"IsAllowToMove": false, "moveSpeed": 3, "GatesAndHurdle": [
            {"z": 20, "obstacle": "Gate", "gate_Id": 1}, {"z": 30, "obstacle": "TowerCrate", "Hits": 50}]}})");
    HoldFire();
    SecondsUntil([] { return !Track().IsMovingHurdelsAndGates; });
    // The crate 10 units behind the gate halts both just as the gate is level with the squad.
    // Without this the steering below would cross nothing.
    ASSERT_NEAR(PositionOf(Panel(0)).z, 0, 0.1);
    SteerTo(-2);
    EXPECT_EQ(SquadSize(), 11);
}

TEST_F(Gates, CountOnceEachEvenWhileFading) {
    Face("Gate_2", "5, 3");
    // The trigger is called by hand, twice a panel, so each repeat comes while the group is
    // already fading.
    for (int panel : {0, 0, 1, 1}) Squad().OnTriggerEnter(*Panel(panel).GetNode().Get<Collider>());
    EXPECT_EQ(SquadSize(), 1 + 5 + 3);
}

TEST_F(Gates, ComeBackFromThePoolWithoutATraceOfTheirFade) {
    Face("Gate_2", "5, -3");
    GateSystem& group = Nearest<GateSystem>();
    HitAndSettle(0);
    RunThrough();
    EXPECT_TRUE(Panel(1).Fading);
    EXPECT_NEAR(SecondsUntil([&] { return !group.IsRunning(); }), 1, 0.03);

    Manager().RestartScene();
    game.Wait(1.5);
    // The same object has to come back, or the checks below would look at a new group that never
    // faded.
    ASSERT_EQ(&Nearest<GateSystem>(), &group);
    EXPECT_THAT(Labels(), ElementsAre("+5", "-3"));
    EXPECT_THAT(Shares(), Are({0.5f, 0.5f}));
    EXPECT_EQ(group.rightPole.meshRenderer->GetMaterial().fade, 1);
    for (const Gate* gate : OnTrack<Gate>()) {
        EXPECT_FALSE(gate->Fading || gate->triggerOnce);
        EXPECT_EQ(gate->gradient->color, group.GetColor(gate->isPositive));
        EXPECT_EQ(gate->gradient->GetMaterial(), gate->Og_Mat);
        EXPECT_EQ(gate->CountText->color, kWhite);
    }
}

}  // namespace
