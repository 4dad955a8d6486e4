/*
 * Plays short levels built from small JSON fragments and checks how obstacles take hits, break,
 * cost soldiers and pay prizes. Most tests go through Meet, which starts a level with one layout
 * entry and returns the nearest Hurdle. They then call OnHit by hand and move the game's clock
 * forward to see what follows. The restart tests also rely on the same objects coming back for the
 * next level.
 */
#include <fmt/core.h>

#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "game/obstacles/PrizeCrate.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"
#include "support/RunTest.h"

namespace {

std::string LevelWith(std::string_view obstacle) {
    // Doubled braces are fmt's escapes for single ones, and the lone pair takes the fragment. So
    // the argument must be bare JSON members, such as "obstacle": "Barrel_1", "Hits": 3, without
    // braces of its own.
    return fmt::format(R"({{"layout": {{"obstacles": [{{"z": 30, {}}}]}}}})", obstacle);
}

class Obstacles : public RunTest {
protected:
    Hurdle& Meet(std::string_view obstacle, int soldiers = 1) {
        Play(LevelWith(obstacle), soldiers);
        HoldFire();
        // Cleared last, so that event counts such as TimesHeard start from the meeting and not
        // from the level's start.
        game.ClearEvents();
        return Nearest<Hurdle>();
    }
};

TEST_F(Obstacles, CountDownAndBreakOnce) {
    for (const char* kind : {R"("obstacle": "Barrel_1", "Hits": 3)", R"("obstacle": "TowerCrate", "Hits": 3)",
                             R"("obstacle": "PrizeCrate", "Hits": 3, "prize": "Weapon", "WeaponLevel": 5)"}) {
        SCOPED_TRACE(kind);
        Hurdle& obstacle = Meet(kind);
        // The text drops the fraction towards zero: 3 - 0.4 = 2.6 shows as 2, and 2.6 - 5 = -2.4
        // shows as -2.
        obstacle.OnHit(0.4f);
        EXPECT_EQ(obstacle.CountText->Text(), "2");
        obstacle.OnHit(5);
        EXPECT_EQ(obstacle.CountText->Text(), "-2");
        EXPECT_FALSE(obstacle.prop->ActiveSelf());
        EXPECT_TRUE(obstacle.destroyParticles->ActiveSelf());

        // A second hit halfway through the break must not restart it: 0.4 s before this hit and
        // 0.4 s after make 0.8 s in total. The further second gives a wrongly repeated break time
        // to be heard.
        game.Wait(0.4);
        obstacle.OnHit(5);
        EXPECT_NEAR(SecondsUntil([&] { return !obstacle.IsRunning(); }), 0.4, 0.02);
        game.Wait(1);
        EXPECT_EQ(TimesHeard("obstacleBreak"), 1);
        EXPECT_EQ(Prefs_Manager::Coins(), 0);
    }
}

TEST_F(Obstacles, IgnoreHitsInTheMenu) {
    Open(LevelWith(R"("obstacle": "Barrel_2", "Hits": 3)"));
    Nearest<Hurdle>().OnHit(5);
    EXPECT_EQ(Nearest<Hurdle>().hits, 3);
}

TEST_F(Obstacles, TakeTwentySoldiersToBreakWhateverTheirHits) {
    const Hurdle& barrel = Meet(R"("obstacle": "Wooden_Barrel", "Hits": 1000)", 150);
    SecondsUntil([&] { return barrel.useOnce; });
    // The extra time lets the losses finish and would expose more than the twenty expected from
    // 150.
    game.Wait(2);
    EXPECT_EQ(SquadSize(), 130);
}

TEST_F(Obstacles, GetTheirOwnMaterialBackWhenSetUpDuringAFlash) {
    Hurdle& barrel = Meet(R"("obstacle": "Barrel_1", "Hits": 9)");
    // Copied by value, since the renderer's material is swapped for the flash by the hit below.
    const Material own = barrel.renderer->GetMaterial();
    barrel.OnHit(1);
    ASSERT_EQ(barrel.renderer->GetMaterial(), GameManager::Instance->Hurdel_Hit);

    Manager().RestartScene();
    // The restart has to hand back this very object, or a fresh barrel with an untouched material
    // would make the next check pass for nothing.
    ASSERT_EQ(&Nearest<Hurdle>(), &barrel);
    EXPECT_EQ(barrel.renderer->GetMaterial(), own);
    EXPECT_EQ(barrel.hits, 9);
}

TEST_F(Obstacles, KeepTheirRedTintToThemselvesAndForGood) {
    Hurdle& struck = Meet(R"("obstacle": "Wooden_Barrel", "Hits": 9, "columns": 2)");
    const Hurdle& other = *OnTrack<Hurdle>().at(1);
    struck.OnHit(1);
    game.Wait(0.5);
    Manager().RestartScene();
    EXPECT_FLOAT_EQ(struck.renderer->GetMaterial().baseColor.g, 0.7028302f);
    EXPECT_EQ(other.renderer->GetMaterial().baseColor, kWhite);
}

TEST_F(Obstacles, AwardTheirPrizeWhenItLands) {
    Meet(R"("obstacle": "PrizeCrate", "Hits": 1, "prize": "Coin")").OnHit(1);
    EXPECT_NEAR(SecondsUntil([] { return Prefs_Manager::Coins() == 80; }), 0.8, 0.02);

    Meet(R"("obstacle": "PrizeCrate", "Hits": 1, "prize": "Weapon", "WeaponLevel": 10)");
    // Taken before the hit, so that the test can later see that the node is gone.
    const Ref<Node> model = Nearest<PrizeCrate>().objTransform;
    Nearest<PrizeCrate>().OnHit(1);
    EXPECT_NEAR(SecondsUntil([] { return Squad().weaponStats.defDamage == 8; }), 0.8, 0.02);
    EXPECT_FALSE(model);
    EXPECT_EQ(GameManager::damageLevel(), 1);
}

TEST_F(Obstacles, HaltOnlyTheirOwnMoverUntilTheyBreak) {
    Play(R"({"layout": {"IsAllowToMove": false, "moveSpeed": 2,
                        "GatesAndHurdle": [{"z": 20, "obstacle": "TowerCrate", "Hits": 50}]}})");
    // The two other movers cover 2 units a second for 3 s and reach -6, while the tower is held at
    // 10.
    game.Wait(3);
    Hurdle& tower = Nearest<Hurdle>();
    EXPECT_NEAR(PositionOf(tower).z, 10, 0.2);
    EXPECT_NEAR(Track().AiSoldersMover->Position().z, -6, 0.1);
    EXPECT_NEAR(Track().AiMonsterMover->Position().z, -6, 0.1);

    tower.OnHit(50);
    // Half a second is within the 0.8 s for which a broken obstacle keeps running, so its position
    // still follows the mover, here from 10 to 5.
    game.Wait(0.5);
    EXPECT_NEAR(PositionOf(tower).z, 5, 0.2);
}

}  // namespace
