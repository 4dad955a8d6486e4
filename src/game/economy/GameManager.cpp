/*
 * Runs the upgrade economy: it prices three tracks, takes payment in coins or diamonds, and turns
 * base rewards into coins. Levels and balances live in Prefs_Manager, and the diamond price is
 * held here. A purchase checks the limit and the balance, deducts the price, raises the level
 * through RaiseTrack, which also updates the squad, and then refreshes the UI. LevelManager, its
 * squad and UiManager must exist before anything is bought.
 */
#include "game/economy/GameManager.h"

#include <utility>

#include "game/data/Prefs_Manager.h"
#include "game/level/LevelManager.h"
#include "game/squad/PlayerController.h"
#include "monetization/analytics/EventsTracker.h"
#include "platform/core/Node.h"
#include "presentation/hud/UiManager.h"
#include "presentation/hud/UpgradeType.h"

namespace {

// Each level multiplies a track's price by its factor. They are floats, and the prices carry their rounding.
constexpr float kWeaponPriceFactor = 1.51f;
constexpr float kRevenuePriceFactor = 2.01f;
constexpr int kRevenueBasePrice = 50;

// The revenue factor climbs in tenths of the last doubling.
constexpr int kRevenueLevelsPerDoubling = 5;
constexpr double kRevenueStep = 0.1;

}  // namespace

void GameManager::OnCreate() {
    // The first instance stays. A later one removes its own node and does not count as another
    // session.
    if (Instance) {
        GetNode().Destroy();
    } else {
        Instance = this;
        // Adding 1.0 makes the sum a double, so a count at the int limit does not overflow before
        // the conversion.
        Prefs_Manager::Setgame_sessionCount(SaturatedInt(Prefs_Manager::game_sessionCount() + 1.0));
    }
    // Diamond prices start from 1 whenever a manager is created.
    DeafultDaimondPrice = 1;
}

// --- Levels

int GameManager::fireRateLevel() { return Prefs_Manager::FireRate_Lvl(); }

void GameManager::SetfireRateLevel(int value) {
    // The lower limit is 1 here, although the store itself would accept 0.
    Prefs_Manager::SetFireRate_Lvl(std::clamp(value, 1, MaxUpgradeFireLvl));
}

int GameManager::damageLevel() { return Prefs_Manager::Damage_Lvl(); }

void GameManager::SetdamageLevel(int value) { Prefs_Manager::SetDamage_Lvl(std::clamp(value, 1, MaxUpgradeDamageLvl)); }

int GameManager::revenueLevel() { return Prefs_Manager::Revenue_Lvl(); }

void GameManager::SetrevenueLevel(int value) {
    Prefs_Manager::SetRevenue_Lvl(std::clamp(value, 1, MaxUpgradeRevenueLvl));
}

int GameManager::revenueWinMultiplier() { return Prefs_Manager::RevenueWinMultiplier(); }

void GameManager::SetrevenueWinMultiplier(int value) { Prefs_Manager::SetRevenueWinMultiplier(value); }

void GameManager::DoubleRevenueWinMultiplier() {
    // Doubled in 64 bits so that the check can see an overflow. A multiplier of 1073741824 stays
    // as it is, because twice that no longer fits an int.
    const std::int64_t doubled = std::int64_t{2} * revenueWinMultiplier();
    if (std::in_range<int>(doubled)) SetrevenueWinMultiplier(int(doubled));
}

int GameManager::GetUpgradeLevel(UpgradeType upgradeType) {
    switch (upgradeType) {
        case UpgradeType::FireRate: return fireRateLevel();
        case UpgradeType::Damage: return damageLevel();
        case UpgradeType::Revenue: return revenueLevel();
    }
    return 0;
}

int GameManager::GetUpgradeMaxLevel(UpgradeType upgradeType) {
    switch (upgradeType) {
        case UpgradeType::FireRate: return MaxUpgradeFireLvl;
        case UpgradeType::Damage: return MaxUpgradeDamageLvl;
        case UpgradeType::Revenue: return MaxUpgradeRevenueLvl;
    }
    return 0;
}

bool GameManager::IsUpgradeMaxed(UpgradeType upgradeType) {
    // A level above the maximum counts as maxed too. So does a type outside the three cases, since
    // 0 >= 0, and it can therefore never be bought.
    return GetUpgradeLevel(upgradeType) >= GetUpgradeMaxLevel(upgradeType);
}

// --- Prices and earnings

double GameManager::GetUpgradePrice(UpgradeType upgradeType) {
    const auto price = [upgradeType](float factor, int basePrice) {
        return CalculateUpgradePrice(upgradeType, factor, GetUpgradeLevel(upgradeType), basePrice);
    };
    // The weapon tracks share a factor but take their base prices from LevelManager, so these can
    // change with the level played. Revenue starts from a fixed price.
    switch (upgradeType) {
        case UpgradeType::FireRate: return price(kWeaponPriceFactor, LevelManager::fireBasePrice);
        case UpgradeType::Damage: return price(kWeaponPriceFactor, LevelManager::damageBasePrice);
        case UpgradeType::Revenue: return price(kRevenuePriceFactor, kRevenueBasePrice);
    }
    return 0;
}

double GameManager::CalculateUpgradePrice(UpgradeType upgradeType, float multiplier, int level, int Multipluyer) {
    // Level 1 gives the power 0, so the first upgrade costs exactly the base price. Revenue at
    // level 3 costs about 50 * 2.01 * 2.01 = 202.
    const double levelsBought = std::clamp<double>(level - 1.0, 0, GetUpgradeMaxLevel(upgradeType));
    return std::pow(double(multiplier), levelsBought) * Multipluyer;
}

double GameManager::GetRevenueEarnings(int level) {
    // The first level pays the plain amount, without the win multiplier. Returning here also keeps
    // level - 2 from going negative below.
    if (level <= 1) return 1;

    // Before the win multiplier, levels 2 to 6 give 1.1 to 1.5, level 7 gives 2, level 8 gives
    // 2.2, level 11 gives 2.8 and level 12 gives 4.
    const int doublings = (level - 2) / kRevenueLevelsPerDoubling;
    const int steps = (level - 2) % kRevenueLevelsPerDoubling;
    const double base = std::ldexp(1.0, doublings);
    // The first five levels begin one step up, at 1.1.
    const double factor = doublings == 0 ? (steps + 1) * kRevenueStep + 1 : base + base * kRevenueStep * steps;
    return factor * revenueWinMultiplier();
}

void GameManager::AddCoins(double baseAmount) {
    // A base of 10 at revenue level 3 with a win multiplier of 2 earns 10 * 1.2 * 2 = 24.
    const double earned = GetRevenueEarnings(revenueLevel()) * baseAmount;
    Prefs_Manager::SetCoins(earned + Prefs_Manager::Coins());
    UiManager::Instance->UpdateCoinUI();
    // Receives only this payment, while the coin display is refreshed from the new balance.
    UiManager::Instance->updateLevelReward(earned);
}

// --- Buying

bool GameManager::CheckCoinPrice(UpgradeType upgradeType) const {
    return GetUpgradePrice(upgradeType) <= Prefs_Manager::Coins();
}

bool GameManager::CheckDiamondPrice() const { return Prefs_Manager::Diamonds() >= DeafultDaimondPrice; }

bool GameManager::ButtonLevelUpgradeCoins(UpgradeType upgradeType) {
    if (IsUpgradeMaxed(upgradeType) || !CheckCoinPrice(upgradeType)) return false;

    // Taken before the track is raised, because afterwards the same call gives the next level's
    // price.
    const double price = GetUpgradePrice(upgradeType);
    Prefs_Manager::SetCoins(Prefs_Manager::Coins() - price);
    RaiseTrack(upgradeType);

    UiManager& ui = *UiManager::Instance;
    ui.OnDeductCoins(price);
    ui.UpdateCoinUI();
    // Now compares the remaining coins with the price at the raised level, so the player learns at
    // once that the next step is out of reach.
    if (!CheckCoinPrice(upgradeType)) ui.ShowNotEnoughCoins(upgradeType);
    return true;
}

bool GameManager::ButtonLevelUpgradeDaimond(UpgradeType upgradeType) {
    if (IsUpgradeMaxed(upgradeType) || !CheckDiamondPrice()) return false;

    // Each diamond purchase, on whichever track, makes the next one dearer by one: three in a row
    // cost 1 + 2 + 3 = 6.
    const int price = DeafultDaimondPrice;
    Prefs_Manager::SetDiamonds(Prefs_Manager::Diamonds() - price);
    RaiseTrack(upgradeType);

    UiManager::Instance->OnDeductDiamonds(price);
    // The tracker is optional, so a purchase goes through without it.
    if (EventsTracker::Instance) EventsTracker::Instance->UpGradeUsed(upgradeType, price);
    // Raised before the display is refreshed, so that a price read during the refresh is the new
    // one.
    DeafultDaimondPrice = price + 1;
    UiManager::Instance->UpdateDiamondUI();
    return true;
}

// Takes no payment; the callers have already done that. The level is saved first and then read
// back, so the squad gets the new value. Revenue has nothing to push, since AddCoins reads its
// level at each payment.
void GameManager::RaiseTrack(UpgradeType upgradeType) {
    switch (upgradeType) {
        case UpgradeType::FireRate:
            UpgradeFireRate();
            LevelManager::Instance->playerController->UpdateFireRate(fireRateLevel());
            break;
        case UpgradeType::Damage:
            UpgradeDamage();
            LevelManager::Instance->playerController->UpdateBuletDamage(damageLevel(), true);
            break;
        case UpgradeType::Revenue: UpgradeRevenue(); break;
    }
}

void GameManager::UpgradeFireRate() {
    // At the maximum this does nothing, so calling it without the buying checks cannot pass the
    // limit.
    if (!IsUpgradeMaxed(UpgradeType::FireRate)) SetfireRateLevel(fireRateLevel() + 1);
}

void GameManager::UpgradeDamage() {
    if (!IsUpgradeMaxed(UpgradeType::Damage)) SetdamageLevel(damageLevel() + 1);
}

void GameManager::UpgradeRevenue() {
    if (!IsUpgradeMaxed(UpgradeType::Revenue)) SetrevenueLevel(revenueLevel() + 1);
}
