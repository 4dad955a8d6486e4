/*
 * Plays whole levels from the menu to a win or a loss and checks state, saved level, prices,
 * reports and timing. EitherMode runs one course in both movement modes through the real buttons.
 * LevelFlow looks at single rules, often by calling PlayerWin, OnHit or AdSoliders directly, where
 * removing the last soldier is the shortest way to lose. Many outcomes follow after a delay, so
 * the tests wait past the moment when a late timer could still change the state.
 */
#include "game/data/Prefs_Manager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/gates/Gate.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Time.h"
#include "support/RunTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same course in both movement modes: steering right wins it, and steering left loses it.
constexpr const char* kForkGate = R"("gateDatas": [{"gate_Id": 1, "type": "Gate_2", "gates": [20, -20]}],)";
const std::string kMovingAsAWhole = std::string("{") + kForkGate + R"("layout": {"obstacles": [
    {"z": 20, "obstacle": "Gate", "gate_Id": 1}, {"z": 45, "obstacle": "AiSolider", "columns": 3, "x": 2},
    {"z": 55, "obstacle": "Barrel_1", "Hits": 3, "x": 2}, {"z": 70, "obstacle": "AiMonster", "x": 2}]}})";
// With IsAllowToMove false, the gate and crate come from GatesAndHurdle and the boss from
// BossSpawner, in place of the single obstacle list.
const std::string kWithMovers = std::string("{") + kForkGate + R"("layout": {"IsAllowToMove": false, "moveSpeed": 2,
    "obstacles": [{"z": 22, "obstacle": "AiSolider", "columns": 3, "x": 2}],
    "GatesAndHurdle": [{"z": 30, "obstacle": "Gate", "gate_Id": 1}, {"z": 60, "obstacle": "TowerCrate", "Hits": 3, "x": 2}],
    "BossSpawner": [{"z": 40, "obstacle": "AiMonster", "x": 2}]}})";

class EitherMode : public RunTest, public testing::WithParamInterface<std::string> {
protected:
    void ExpectAFreshMenu() {
        game.Until("Menu");
        game.Wait(1.5);
        EXPECT_EQ(Manager().State(), RunState::Menu);
        EXPECT_EQ(SquadSize(), 1);
        EXPECT_EQ(PositionOf(Squad()), kZero);
        EXPECT_EQ(OnTrack<Level>().size(), 1u);
        EXPECT_EQ(OnTrack<Gate>().size(), 2u);
        // The right panel is back at 20, without what bullets added to it in the run before.
        EXPECT_EQ(Nearest<Gate>().hits, 20);
        EXPECT_THAT(OnTrack<Monster>(), IsEmpty());
    }
};

TEST_P(EitherMode, IsWonThroughTheRightGate) {
    Play(GetParam());
    SteerTo(2);
    game.Until("WinPanel");
    EXPECT_GT(SquadSize(), 10);
    EXPECT_EQ(Prefs_Manager::UserLevel(), 1);
    // Each of the three enemy soldiers pays 10, whether shot or lost against the squad, and the
    // boss pays 150.
    EXPECT_EQ(Prefs_Manager::Coins(), 3 * 10 + 150);
    ExpectAFreshMenu();
}

TEST_P(EitherMode, IsLostThroughTheLeftGate) {
    Play(GetParam());
    // One soldier minus 20 empties the squad at the gate, long before the boss.
    SteerTo(-2);
    game.Until("FailPanel");
    EXPECT_EQ(SquadSize(), 0);
    EXPECT_EQ(Prefs_Manager::UserLevel(), 0);
    game.Tap("OnClickNextBtn");
    ExpectAFreshMenu();
}

TEST_P(EitherMode, CanBeLeftInMidRunAndWonAfterwards) {
    Play(GetParam());
    SteerTo(2);
    SecondsUntil([] { return !OnTrack<Monster>().empty(); });
    // Leaving three seconds after the boss appears means that its spawned objects and pending
    // actions have to be cleared away too.
    game.Wait(3);
    game.Tap("OnClickPauseBtn");
    game.Tap("OnClickHomeBtn");
    ExpectAFreshMenu();

    game.Tap("LevelStart");
    SteerTo(2);
    game.Until("WinPanel");
}

INSTANTIATE_TEST_SUITE_P(ALevel, EitherMode, testing::Values(kMovingAsAWhole, kWithMovers),
                         [](const auto& mode) { return mode.index == 0 ? "MovingAsAWhole" : "WithMovers"; });

class LevelFlow : public RunTest {
protected:
    std::vector<std::string> LevelEvents() const {
        std::vector<std::string> names = Reported("analytics", "name");
        // Keeps names with "evel" at index 1, which matches both "levelStarted" and
        // "Level_2_WaveCrossed" without regard to the capital.
        std::erase_if(names, [](const std::string& name) { return name.find("evel") != 1; });
        return names;
    }

    // "levelStarted 2": each level event with the level number that it reports.
    std::vector<std::string> LevelNumbers() const {
        std::vector<std::string> reports;
        for (const HostEvent& event : game.Events("analytics")) {
            const std::string name = event.Text("name");
            // The lower-case prefix leaves out the wave events.
            if (name.starts_with("level")) reports.push_back(name + " " + event.Text("levNum"));
        }
        return reports;
    }

    // Launches through the loading scene, so that the kits are there.
    void PlayWithKits() {
        LaunchToMenu();
        SecondsUntil([] { return bool(AdsManager::AllSDKsInitialized); });
        Manager().OnLevelStart();
    }
};

constexpr const char* kBossAhead = R"({"layout": {"obstacles": [{"z": 20, "obstacle": "AiMonster", "x": 3}]}})";

TEST_F(LevelFlow, ReplaysFromItsTableAtRisingPrices) {
    UseLevels({R"({"defFireRateAmount": 10})", R"({"defFireRateAmount": 20})", R"({"defFireRateAmount": 30})"});
    PatchData("campaign.json", R"({"randomPlayedLevels": [2, 1]})");
    LaunchGameScene();
    const struct {
        // From saved level 3 on, the table is indexed by the saved level modulo its size: 3 % 2 =
        // 1 gives layout 1, and 4 % 2 = 0 gives layout 2. Both prices are then 60 times the saved
        // level, so 180 at 3 and 420 at 7.
        int saved, layout, firePrice, damagePrice;
    } cases[] = {{0, 0, 10, 20}, {2, 2, 30, 20}, {3, 1, 180, 180}, {4, 2, 240, 240}, {7, 1, 420, 420}};
    for (const auto& [saved, layout, firePrice, damagePrice] : cases) {
        Prefs_Manager::SetUserLevel(saved);
        Manager().RestartScene();
        EXPECT_EQ(Prefs_Manager::game_Level, layout) << saved;
        EXPECT_EQ(LevelManager::fireBasePrice, firePrice) << saved;
        EXPECT_EQ(LevelManager::damageBasePrice, damagePrice) << saved;
    }

    // Testing mode overrides the layout alone; the price still follows the saved level of 7.
    Manager().testing = true;
    Manager().RestartScene();
    EXPECT_EQ(Prefs_Manager::game_Level, 0);
    EXPECT_EQ(LevelManager::fireBasePrice, 420);
}

TEST_F(LevelFlow, ReportsRunsUpToTheFirstReplay) {
    // With one layout, saved level 1 is already a replay, and it is still reported. The win raises
    // the save to 2, and from there neither the start nor the loss is reported.
    WriteSave(R"({"Tarvo_Brin_Level": 1})");
    UseLevels({R"({"layout": {"landMark": 30, "waves": [{"z": 10, "obstacleDetail": "scouts"}]}})"});
    PlayWithKits();
    SecondsUntil(RunState::Won);
    EXPECT_THAT(LevelEvents(), ElementsAre("levelStarted", "Level_2_WaveCrossed", "levelCompleted"));

    game.ClearEvents();
    Manager().RestartScene();
    Manager().OnLevelStart();
    Squad().AdSoliders(-1);
    EXPECT_THAT(LevelEvents(), IsEmpty());
}

TEST_F(LevelFlow, ReportsTheLayoutOfAReplayedLevelAndNotTheSavedLevel) {
    WriteSave(R"({"Tarvo_Brin_Level": 3})");
    UseLevels({"{}", R"({"layout": {"landMark": 30}})", "{}"});
    PatchData("campaign.json", R"({"randomPlayedLevels": [1]})");
    PlayWithKits();
    Squad().AdSoliders(-1);
    Manager().RestartScene();
    Manager().OnLevelStart();
    SecondsUntil(RunState::Won);
    // Saved level 3 plays layout 1, and 1 is the number reported, for the lost run as well as for
    // the repeat.
    EXPECT_THAT(LevelNumbers(), ElementsAre("levelStarted 1", "levelFailed 1", "levelStarted 1", "levelCompleted 1"));
}

TEST_F(LevelFlow, RestartsTheAdvertisingGapAtTheLevelWhereAdvertisingBegins) {
    UseLevels({"{}"});
    PlayWithKits();
    AdsManager::Instance->AdAtLevel = 2;
    // The wins bring the saved level to 1, 2 and 3, and just the one that reaches AdAtLevel
    // restarts the timer.
    for (bool restarts : {false, true, false}) {
        AdsManager::Instance->adGapTimer = 1;
        Manager().PlayerWin();
        EXPECT_EQ(AdsManager::Instance->adGapTimer > 1, restarts);
        Manager().RestartScene();
    }
}

TEST_F(LevelFlow, IsWonAWhileAfterTheLandmarkThoughTheSquadFallsMeanwhile) {
    Play(R"({"layout": {"landMark": 26, "stoppingDistance": 14}})");
    // The track covers 26 - 14 = 12 units before it stops, at 6 units a second.
    EXPECT_NEAR(SecondsUntil(RunState::ReachedEnd), 2, 0.05);
    EXPECT_EQ(game.TextOf("levelPercText"), "95%");

    // The squad is emptied between reaching the end and the win 2.3 seconds later. The end has
    // been reached, so this must not count as a loss.
    Squad().AdSoliders(-1);
    EXPECT_NEAR(SecondsUntil(RunState::Won), 2.3, 0.02);
    game.Wait(2);
    EXPECT_EQ(TimesHeard("Win"), 1);
    EXPECT_EQ(TimesHeard("Failed"), 0);
    EXPECT_EQ(Prefs_Manager::UserLevel(), 1);
}

TEST_F(LevelFlow, WithoutALandmarkEndsAtTheBossButNotAtOtherMonsters) {
    Play(R"({"layout": {"landMark": null, "obstacles": [
        {"z": 20, "obstacle": "AiMonster", "isInLevelMonster": true, "Hits": 50}, {"z": 40, "obstacle": "AiMonster"}]}})");
    HoldFire();
    SecondsUntil([] { return !Track().isLevelMoving; });
    Track().monsters.at(0)->OnHit(50);
    // An ordinary monster's death lets the track move on after half a second, while the boss's
    // death leads to the end after one second.
    EXPECT_NEAR(SecondsUntil([] { return Track().isLevelMoving; }), 0.5, 0.02);

    Track().monsters.at(1)->OnHit(20);
    EXPECT_FALSE(game.IsShown("pauseBtn") || game.IsShown("OnClickPauseBtn"));
    EXPECT_NEAR(SecondsUntil(RunState::ReachedEnd), 1, 0.02);
    EXPECT_EQ(game.TextOf("levelPercText"), "100%");
    EXPECT_FALSE(Squad().gameStarted);
    EXPECT_NEAR(SecondsUntil(RunState::Won), 2.3, 0.02);
}

TEST_F(LevelFlow, StaysHaltedForAMonsterThoughOneBehindItIsShot) {
    Play(R"({"layout": {"obstacles": [{"z": 12, "obstacle": "AiMonster", "x": -2},
        {"z": 25, "obstacle": "AiMonster", "isInLevelMonster": true, "Hits": 9, "x": 2}]}})",
         20);
    HoldFire();
    SecondsUntil([] { return !Track().isLevelMoving; });
    Track().monsters.at(1)->OnHit(9);
    // Twice the half second after which a dead monster releases the track, so a wrong release
    // would have shifted the living one from its place at 6.
    game.Wait(1);
    EXPECT_NEAR(PositionOf(*Track().monsters.at(0)).z, 6, 0.2);
}

TEST_F(LevelFlow, IsLostOnceThoughAnAttackLandsAfterwards) {
    UseLevels({kBossAhead});
    PlayWithKits();
    SecondsUntil([] { return !Track().isLevelMoving; });
    // Long enough for the attack to begin but not to land, so it strikes a squad that has already
    // lost.
    game.Wait(0.1);
    Squad().AdSoliders(-1);
    game.Wait(3);
    EXPECT_EQ(TimesHeard("MonsterAttack"), 1);
    EXPECT_EQ(TimesHeard("Failed"), 1);
    EXPECT_THAT(LevelEvents(), ElementsAre("levelStarted", "levelFailed"));
}

TEST_F(LevelFlow, StaysLostAndStillWhenADeadMonsterLetsGo) {
    for (bool inLevel : {true, false}) {
        Play(kBossAhead);
        Nearest<Monster>().isInLevelMonster = inLevel;
        // The monster dies first, which starts its delayed effect: moving the track on if it is an
        // in-level one, ending the level if not. The loss comes right after and has to outlast
        // both.
        Nearest<Monster>().OnHit(20);
        Squad().AdSoliders(-1);
        const Vec3 stoppedAt = PositionOf(Track());
        game.Until("FailPanel");
        Time::SetScale(1);  // As closing an advertisement does.
        game.Wait(1);
        EXPECT_EQ(PositionOf(Track()), stoppedAt);
        EXPECT_EQ(Manager().State(), RunState::Lost);
        // With the second before it, this covers the 2.3 seconds from the end to a win.
        game.Wait(2);
        EXPECT_EQ(Prefs_Manager::UserLevel(), 0);
    }
}

}  // namespace
