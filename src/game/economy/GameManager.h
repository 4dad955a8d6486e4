#pragma once

#include "platform/core/Component.h"
#include "platform/core/PerLaunch.h"
#include "platform/render/Material.h"

enum class UpgradeType;

// The economy: the three upgrade tracks, their prices and the revenue factor on every coin earned.
class GameManager final : public Component {
public:
    static constexpr int MaxUpgradeFireLvl = 42;
    static constexpr int MaxUpgradeDamageLvl = 32;
    static constexpr int MaxUpgradeRevenueLvl = 100;

    static inline Ref<GameManager> Instance;
    // What the next upgrade paid in diamonds costs.
    static inline PerLaunch<int> DeafultDaimondPrice{1};

    void OnCreate() override;

    static int fireRateLevel();
    static void SetfireRateLevel(int value);
    static int damageLevel();
    static void SetdamageLevel(int value);
    static int revenueLevel();
    static void SetrevenueLevel(int value);
    static int revenueWinMultiplier();
    static void SetrevenueWinMultiplier(int value);
    // Does nothing once the result would no longer fit.
    static void DoubleRevenueWinMultiplier();

    static int GetUpgradeLevel(UpgradeType upgradeType);
    static int GetUpgradeMaxLevel(UpgradeType upgradeType);
    static bool IsUpgradeMaxed(UpgradeType upgradeType);
    // In coins, for the track's next level.
    static double GetUpgradePrice(UpgradeType upgradeType);
    static double CalculateUpgradePrice(UpgradeType upgradeType, float multiplier, int level, int Multipluyer);

    // The revenue factor at a revenue level.
    static double GetRevenueEarnings(int level);
    // Credits the amount times the revenue factor.
    static void AddCoins(double baseAmount);

    // False, with nothing changed, when the track is at its maximum or the player cannot pay.
    bool ButtonLevelUpgradeCoins(UpgradeType upgradeType);
    bool ButtonLevelUpgradeDaimond(UpgradeType upgradeType);
    bool CheckCoinPrice(UpgradeType upgradeType) const;
    bool CheckDiamondPrice() const;

    void UpgradeFireRate();
    void UpgradeDamage();
    void UpgradeRevenue();

    // The hit look of enemies, the normal look of enemies and posts, and the hit looks of posts and obstacles.
    Material Hit_Effect;
    Material Og_Mat;
    Material Gate_Hit;
    Material Hurdel_Hit;

private:
    void RaiseTrack(UpgradeType upgradeType);
};
