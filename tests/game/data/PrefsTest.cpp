/*
 * Checks how saved values come back: missing ones as defaults, damaged ones brought into range.
 * The Saves tests write single keys and read them through Prefs_Manager. The DamagedSaves tests
 * write a whole save before the launch, so that the bad value also passes through the choice of
 * layout, the prices and the pay.
 */
#include <climits>

#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "platform/core/NumberText.h"
#include "platform/storage/Prefs.h"
#include "support/RunTest.h"

namespace {

using Saves = WorldTest;
using DamagedSaves = RunTest;

TEST_F(Saves, StartFromDefaultsWithTheMirrorsOffUntilRead) {
    EXPECT_EQ(Prefs_Manager::UserLevel(), 0);
    EXPECT_EQ(Prefs_Manager::FireRate_Lvl(), 1);
    EXPECT_EQ(Prefs_Manager::RevenueWinMultiplier(), 1);
    EXPECT_EQ(Prefs_Manager::Coins(), 0);
    EXPECT_TRUE(Prefs_Manager::QualityIsSD());

    // The static flag starts false although the stored default is on. Reading or setting the
    // preference brings it up to date.
    EXPECT_FALSE(Prefs_Manager::isSounds);
    EXPECT_TRUE(Prefs_Manager::SoundEnabled());
    EXPECT_TRUE(Prefs_Manager::isSounds);
    Prefs_Manager::SetSoundEnabled(false);
    EXPECT_FALSE(Prefs_Manager::isSounds);
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
}

TEST_F(Saves, ClampUpgradeLevelsAndCacheThemForTheLaunch) {
    Prefs::SetInt("FireRate", 50);
    Prefs::SetInt("Damage_Rate", -3);
    Prefs::SetInt("Revenue", 150);
    EXPECT_EQ(Prefs_Manager::FireRate_Lvl(), 42);
    EXPECT_EQ(Prefs_Manager::Damage_Lvl(), 1);
    EXPECT_EQ(Prefs_Manager::Revenue_Lvl(), 100);

    // The first read cached 42, so a raw write goes unseen until the next launch. The setter has a
    // lower floor than the read: -2 is held as 0, yet the level reads as 1 after the launch.
    Prefs::SetInt("FireRate", 7);
    Prefs_Manager::SetDamage_Lvl(-2);
    EXPECT_EQ(Prefs_Manager::FireRate_Lvl(), 42);
    EXPECT_EQ(Prefs_Manager::Damage_Lvl(), 0);

    LaunchScene();
    EXPECT_EQ(Prefs_Manager::FireRate_Lvl(), 7);
    EXPECT_EQ(Prefs_Manager::Damage_Lvl(), 1);
}

TEST_F(Saves, ReadCoinsUnderEitherSeparatorAndNonsenseAsNone) {
    NumberText::SetDecimalSeparator(',');
    Prefs_Manager::SetCoins(1234.5);
    EXPECT_EQ(Prefs::GetString("Coins"), "1234,5");
    NumberText::SetDecimalSeparator('.');
    EXPECT_EQ(Prefs_Manager::Coins(), 1234.5);

    for (const char* text : {"abc", "", "NaN", "inf", "1e999"}) {
        Prefs::SetString("Coins", text);
        EXPECT_EQ(Prefs_Manager::Coins(), 0) << text;
    }
}

TEST_F(DamagedSaves, WithANegativeLevelPlayTheFirstLayout) {
    WriteSave(R"({"Tarvo_Brin_Level": -2147483648})");
    UseLevels({R"({"defFireRateAmount": 7})", "{}"});
    LaunchGameScene();
    EXPECT_EQ(Prefs_Manager::game_Level, 0);
    EXPECT_EQ(LevelManager::fireBasePrice, 7);
}

TEST_F(DamagedSaves, WithANegativeMultiplierStillPayForKills) {
    WriteSave(R"({"Revenue": 7, "RevenueWinMultiplier": -4})");
    Play();
    // Revenue level 7 doubles the 10 coins to 20, so the multiplier of -4 has to count as 1.
    GameManager::AddCoins(10);
    EXPECT_EQ(Prefs_Manager::Coins(), 20);
}

TEST_F(DamagedSaves, AtTheLargestIntOverflowNothing) {
    WriteSave(R"({"Tarvo_Brin_Level": 2147483647, "GameSessionCount": 2147483647, "Revenue": 2,
                  "RevenueWinMultiplier": 1073741824})");
    Play();
    // Winning normally raises the saved level by one, which has no room left here. The multiplier,
    // 1 << 30, is the largest power of two that an int holds.
    Manager().PlayerWin();
    EXPECT_EQ(LevelManager::damageBasePrice, INT_MAX);
    EXPECT_EQ(Prefs_Manager::UserLevel(), INT_MAX);
    EXPECT_EQ(Prefs_Manager::game_sessionCount(), INT_MAX);
    EXPECT_EQ(GameManager::revenueWinMultiplier(), 1 << 30);
}

}  // namespace
