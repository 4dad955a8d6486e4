/*
 * Takes enemy soldiers and monsters through hits, collisions, attacks and reuse, and checks their
 * health, pay and timing. Meet launches a level with one obstacle, starts the run and holds fire,
 * so that shots don't disturb the test's own OnHit calls. The tests then fetch the enemy with
 * Nearest and either hit it or let time run until it reaches the squad. A reference to an enemy
 * stays usable after its death, because the enemy stops running and is later set up again.
 */
#include <fmt/core.h>

#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/Monster.h"
#include "game/enemies/MonsterDamager.h"
#include "game/squad/CoinEffect.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldBar.h"
#include "platform/render/WorldLabel.h"
#include "support/RunTest.h"

namespace {

using testing::IsEmpty;

class Enemies : public RunTest {
protected:
    // On the second layout, since every enemy soldier of the first has 1 health.
    void Meet(std::string_view enemy, int soldiers = 1) {
        UseLevels({"{}", fmt::format(R"({{"layout": {{"obstacles": [{{"z": 25, {}}}]}}}})", enemy)});
        // Testing mode with Level 1 selects the second of the two layouts, whatever the save says.
        PatchData("campaign.json", R"({"testing": true, "Level": 1})");
        LaunchGameScene();
        // The squad starts with one soldier, so one fewer is added.
        Squad().AdSoliders(soldiers - 1);
        game.Tap("LevelStart");
        HoldFire();
    }
};

TEST_F(Enemies, HaveHealthByTheirSkinExceptOnTheFirstLayout) {
    Meet(R"("obstacle": "AiSolider", "Hits": 2)");
    AiSolider& enemy = Nearest<AiSolider>();
    EXPECT_FALSE(enemy.healthBar->ActiveSelf());
    enemy.OnHit(3);
    // damageBear holds what is left: a hit of 3 leaves 6 of 9, so a third of the health is gone
    // and the bar has moved a third of the way to endPos.
    EXPECT_EQ(enemy.damageBear, 6);
    EXPECT_TRUE(enemy.healthBar->ActiveSelf());
    EXPECT_FLOAT_EQ(enemy.fillImage->AnchoredPosition().x, enemy.endPos / 3);

    const MeshRenderer& mesh = *enemy.skinData[2].Mesh[0];
    EXPECT_EQ(mesh.GetMaterial().emissionIntensity, 5);
    game.Wait(0.1);
    EXPECT_EQ(mesh.GetMaterial(), GameManager::Instance->Og_Mat);

    // The same skin, set up again on the first layout, gets 1 health.
    Prefs_Manager::game_Level = 0;
    enemy.SetUP(Squad().GetNode(), 2, 0);
    EXPECT_EQ(enemy.health, 1);
}

TEST_F(Enemies, ShotDeadShowTheWholePartOfWhatTheyPay) {
    // The base pay is 10. Level 4 makes it 10 * 1.3 = 13, and level 7 with the largest multiplier
    // makes it 10 * 2 * 2^30, which no longer fits an int and is shown in billions.
    const struct {
        int revenueLevel, multiplier;
        double paid;
        const char* shown;
    } cases[] = {{1, 1, 10, "10"}, {4, 1, 13, "13"}, {7, 1 << 30, 21474836480.0, "21.47B"}};
    for (const auto& [revenueLevel, multiplier, paid, shown] : cases) {
        Meet(R"("obstacle": "AiSolider")");
        Prefs_Manager::SetCoins(0);
        GameManager::SetrevenueLevel(revenueLevel);
        GameManager::SetrevenueWinMultiplier(multiplier);

        AiSolider& enemy = Nearest<AiSolider>();
        enemy.OnHit(3);
        enemy.OnHit(3);
        EXPECT_DOUBLE_EQ(Prefs_Manager::Coins(), paid);
        EXPECT_EQ(Nearest<CoinEffect>().coinText->Text(), shown);
        EXPECT_NEAR(SecondsUntil([&] { return !enemy.IsRunning(); }), 1, 0.02);
    }
}

TEST_F(Enemies, HomeInAndTradeTheirLifeForOneSoldiers) {
    Meet(R"("obstacle": "AiSolider", "x": 3)", 5);
    const AiSolider& enemy = Nearest<AiSolider>();
    // Until about 14 units away the enemy walks straight ahead, so its x is still the one it was
    // placed at.
    SecondsUntil([&] { return PositionOf(enemy).z < 14; });
    EXPECT_EQ(PositionOf(enemy).x, 3);

    SecondsUntil([] { return SquadSize() < 5; });
    EXPECT_FALSE(enemy.IsRunning());
    EXPECT_THAT(OnTrack<CoinEffect>(), IsEmpty());
    // The extra second would reveal a second soldier lost to the same enemy. The trade pays 10
    // coins but shows no coin effect.
    game.Wait(1);
    EXPECT_EQ(SquadSize(), 4);
    EXPECT_EQ(Prefs_Manager::Coins(), 10);
}

TEST_F(Enemies, ThatMissWalkOnAndDwindleAwayUnpaid) {
    // Equal bounds leave the strength a single value, so the enemy misses in the same way on each
    // run.
    PatchData("tuning.json", R"({"AiSolider": {"lowStrength": 0.5, "highStrength": 0.5}})");
    Meet(R"("obstacle": "AiSolider", "x": 3)");
    const AiSolider& enemy = Nearest<AiSolider>();
    SecondsUntil([&] { return PositionOf(enemy).z < 0; });
    const float passedAt = PositionOf(enemy).x;

    SecondsUntil([&] { return !enemy.IsRunning(); });
    // Once past the squad it no longer steers: x stays put, and it faces straight back until it
    // vanishes about 5 units from the origin.
    EXPECT_NEAR(PositionOf(enemy).x, passedAt, 1e-4);
    EXPECT_NEAR(glm::length(PositionOf(enemy)), 5, 0.2);
    EXPECT_NEAR((enemy.GetNode().Rotation() * kForward).z, -1, 1e-3);
    EXPECT_LT(enemy.skinData[0].skin->LocalScale().y, 0.15);
    EXPECT_EQ(Prefs_Manager::Coins(), 0);

    // The restart reuses the same object, so the shrunken skin has to be back at full scale.
    Manager().RestartScene();
    game.Step();
    ASSERT_TRUE(enemy.IsRunning());
    EXPECT_EQ(enemy.skinData[0].skin->LocalScale(), kOne);
}

TEST_F(Enemies, ClonedFromACorpseOrReusedStandUpWhole) {
    Meet(R"("obstacle": "AiSolider")");
    AiSolider& corpse = Nearest<AiSolider>();
    corpse.OnHit(3);
    // Dying takes a second, so at 0.7 the corpse is still in use and changed by its death when the
    // pool hands out another soldier.
    game.Wait(0.7);

    AiSolider& clone = Pools().GetAiSolider();
    EXPECT_FALSE(clone.IsRunning());
    for (AiSolider* enemy : {&clone, &corpse}) {
        enemy->SetUP(Squad().GetNode(), 0, 0);
        // A second is longer than the rest of the first death, so a timer left over from it would
        // have switched the enemy off by now.
        game.Wait(1);
        EXPECT_TRUE(enemy->IsRunning() && enemy->capCollider->IsRunning());
        EXPECT_EQ(enemy->skinData[0].skin->LocalPosition(), kZero);
        EXPECT_EQ(enemy->skinData[0].Mesh[0]->GetMaterial(), GameManager::Instance->Og_Mat);
        EXPECT_NE(enemy->animator->CurrentState(), "Die");
    }
}

TEST_F(Enemies, MonstersStopTheTrackAndAttackInTurnUntilTheSquadIsGone) {
    Meet(R"("obstacle": "AiMonster")", 10);
    const Monster& monster = Nearest<Monster>();
    SecondsUntil([] { return !Track().isLevelMoving; });
    EXPECT_NEAR(PositionOf(monster).z, 6, 0.2);
    EXPECT_EQ(monster.damager->count, 10);

    // An attack takes up to three soldiers, so 10 falls to 7, 4, 1 and 0, while the style cycles
    // through 0, 1 and 2.
    const std::pair<float, int> stylesAndSurvivors[] = {{0, 7}, {1, 4}, {2, 1}, {0, 0}};
    for (const auto& [style, survivors] : stylesAndSurvivors) {
        // The size is captured when the lambda is made, so the wait ends at the next loss.
        const double waited = SecondsUntil([before = SquadSize()] { return SquadSize() < before; });
        EXPECT_EQ(waited > 2, survivors < 7) << "only the first attack comes without the delay";
        EXPECT_EQ(monster.animator->GetFloat("AttackStyle"), style);
        EXPECT_EQ(SquadSize(), survivors);
        EXPECT_EQ(monster.damager->count, survivors);
    }
    EXPECT_EQ(Manager().State(), RunState::Lost);
    EXPECT_FALSE(monster.alive);
}

TEST_F(Enemies, MonstersOutOfReachHurtNobody) {
    Meet(R"("obstacle": "AiMonster")", 5);
    Nearest<Monster>().Attack();
    EXPECT_EQ(SquadSize(), 5);
    EXPECT_EQ(TimesHeard("MonsterAttack"), 1);
}

TEST_F(Enemies, MonstersShowTheirHealthFlashSparinglyAndPayOnce) {
    Meet(R"("obstacle": "AiMonster", "isInLevelMonster": true, "Hits": 50)");
    Monster& monster = Nearest<Monster>();
    // Each call costs the monster 5 health as well as reporting the flash. Three calls take it
    // from 50 to 35.
    const auto flashesAtAHit = [&] {
        monster.OnHit(5);
        return monster.MonterData[0].Mesh[0]->GetMaterial().emissionIntensity == 5;
    };
    EXPECT_TRUE(flashesAtAHit());
    EXPECT_EQ(monster.healthText->Text(), "45");
    game.Wait(0.15);
    EXPECT_FALSE(flashesAtAHit());
    game.Wait(0.05);
    EXPECT_TRUE(flashesAtAHit());

    // The first of these hits uses up the remaining 35. The second finds the monster dead and must
    // not pay another 150.
    monster.OnHit(35);
    monster.OnHit(35);
    EXPECT_EQ(Prefs_Manager::Coins(), 150);
    EXPECT_NEAR(SecondsUntil([&] { return !monster.IsRunning(); }), 1, 0.02);
}

}  // namespace
