/*
 * Checks what upgrades cost, what they do and how coins are paid out. Levels and balances are set
 * through the static setters or a written save, then the two purchase buttons are called on the
 * scene's GameManager. Their return value tells whether the sale went through, and the balance and
 * level show that a refused sale changed nothing.
 */
#include "game/data/Prefs_Manager.h"
#include "game/economy/GameManager.h"
#include "presentation/hud/UiManager.h"
#include "support/RunTest.h"

namespace {

using Economy = RunTest;
using enum UpgradeType;

TEST_F(Economy, MultipliesPricesBySinglePrecisionFactors) {
    Open(R"({"defFireRateAmount": 100})");
    // Each level multiplies the last price by 1.51f or 2.01f, widened to double: 100 * 1.51f is
    // 150.99999904632568, not 151. Computing with double factors would miss these values.
    const struct {
        int level;
        double fireRate, revenue;
    } cases[] = {
        {1, 100, 50}, {2, 150.99999904632568, 100.49999952316284}, {3, 228.00999711990357, 202.00499808311463}};
    for (const auto& [level, fireRate, revenue] : cases) {
        GameManager::SetfireRateLevel(level);
        GameManager::SetrevenueLevel(level);
        EXPECT_DOUBLE_EQ(GameManager::GetUpgradePrice(FireRate), fireRate);
        EXPECT_DOUBLE_EQ(GameManager::GetUpgradePrice(Revenue), revenue);
    }
    EXPECT_EQ(GameManager::GetUpgradePrice(Damage), 20);
}

TEST_F(Economy, DoublesTheRevenueFactorEveryFiveLevels) {
    Open();
    // Levels 1 to 6 add a tenth each. From 7 on, every five levels double the factor and those
    // left over add a tenth of it: level 100 has 19 doublings and 3 over, so 524288 * 1.3 =
    // 681574.4.
    const std::pair<int, double> factors[] = {{0, 1}, {1, 1},    {2, 1.1}, {6, 1.5},
                                              {7, 2}, {11, 2.8}, {12, 4},  {100, 681574.4}};
    for (const auto& [level, factor] : factors) {
        EXPECT_DOUBLE_EQ(GameManager::GetRevenueEarnings(level), factor) << level;
    }

    // The multiplier is left out of the factor and comes in at AddCoins: 10 * 1.2 * 4 = 48.
    GameManager::SetrevenueWinMultiplier(4);
    EXPECT_EQ(GameManager::GetRevenueEarnings(1), 1);
    GameManager::SetrevenueLevel(3);
    GameManager::AddCoins(10);
    EXPECT_DOUBLE_EQ(Prefs_Manager::Coins(), 48);
    EXPECT_DOUBLE_EQ(UiManager::Instance->LevelReward, 48);
}

TEST_F(Economy, SellsAnUpgradeForExactlyItsPriceAndArmsTheSquadWithIt) {
    Open();
    GameManager& economy = *GameManager::Instance;
    Prefs_Manager::SetCoins(19);
    EXPECT_FALSE(economy.ButtonLevelUpgradeCoins(Damage));
    EXPECT_EQ(GameManager::damageLevel(), 1);

    // Damage costs 20 and fire rate 10, so 30 coins pay for exactly both. The fire rate then moves
    // one of the 41 steps between levels 1 and 42.
    Prefs_Manager::SetCoins(30);
    EXPECT_TRUE(economy.ButtonLevelUpgradeCoins(Damage));
    EXPECT_TRUE(economy.ButtonLevelUpgradeCoins(FireRate));
    EXPECT_EQ(Prefs_Manager::Coins(), 0);
    EXPECT_FLOAT_EQ(Squad().weaponStats.defDamage, 1.5f);
    EXPECT_FLOAT_EQ(Squad().fireRate, 0.17f + 1.13f / 41);
}

TEST_F(Economy, ChargesADiamondMoreEachTimeUntilTheNextLevel) {
    WriteSave(R"({"Diamonds": 9})");
    Open();
    // The prices are 1, 2 and 3 diamonds, so the fourth, at 4, is beyond the 3 left. The restart
    // brings the price back to 1.
    for (int left : {8, 6, 3}) {
        EXPECT_TRUE(GameManager::Instance->ButtonLevelUpgradeDaimond(Revenue));
        EXPECT_EQ(Prefs_Manager::Diamonds(), left);
    }
    EXPECT_FALSE(GameManager::Instance->ButtonLevelUpgradeDaimond(Revenue));

    Manager().RestartScene();
    EXPECT_TRUE(GameManager::Instance->ButtonLevelUpgradeDaimond(Revenue));
    EXPECT_EQ(Prefs_Manager::Diamonds(), 2);
    EXPECT_EQ(GameManager::revenueLevel(), 5);
}

TEST_F(Economy, SellsNothingOnAFullOrUnknownTrack) {
    // With 1e30 coins and 5 diamonds, a refusal can't be for want of money.
    WriteSave(R"({"FireRate": 42, "Diamonds": 5, "Coins": "1e30"})");
    Open();
    for (UpgradeType track : {FireRate, UpgradeType(7)}) {
        EXPECT_FALSE(GameManager::Instance->ButtonLevelUpgradeCoins(track));
        EXPECT_FALSE(GameManager::Instance->ButtonLevelUpgradeDaimond(track));
    }
    EXPECT_EQ(Prefs_Manager::Coins(), 1e30);
    EXPECT_EQ(Prefs_Manager::Diamonds(), 5);
}

TEST_F(Economy, CountsOneSessionALaunchAndDestroysADuplicate) {
    Open();
    LaunchGameScene();
    const Ref<GameManager> duplicate = Node::Create("Duplicate").Add<GameManager>();
    game.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Prefs_Manager::game_sessionCount(), 2);
}

}  // namespace
