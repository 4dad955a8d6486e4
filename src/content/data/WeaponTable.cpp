/*
 * Reads the weapon tiers of weapons.json in file order, resolving each model name to its mesh and
 * checking the numbers. ReadWeaponTable passes every tier the level of the one before it, which
 * keeps the levels strictly rising.
 */
#include "content/data/WeaponTable.h"

#include <fmt/core.h>

#include "content/models/EffectModels.h"
#include "content/models/WeaponModels.h"
#include "game/economy/GameManager.h"
#include "platform/storage/JsonReader.h"

namespace {

constexpr double kLeastDamage = 0.1;
constexpr double kMostDamage = 10'000;
constexpr double kHighestFireRate = 100;
// Taken from the hit effect's own array, so the least number of gradients follows the model if
// that changes.
constexpr std::size_t kGradientsPerTier = std::tuple_size_v<decltype(HitBurstModel::singleColor)>;

void ReadMesh(JsonReader& json, WeaponData& tier) {
    std::string name;
    // Without a name there is nothing to look up, and a second complaint about the same key is
    // avoided.
    if (!json.Required("weaponMesh", name)) return;
    tier.weaponMesh = FindWeaponMesh(name);
    if (!tier.weaponMesh) json.Refuse("weaponMesh", "is not the name of a weapon model");
}

void ReadStats(JsonReader& json, WeaponFireStats& stats) {
    json.Required("DefFireRate", stats.DefFireRate, 0, kHighestFireRate);
    json.Required("defDamage", stats.defDamage, kLeastDamage, kMostDamage);
}

void ReadHitColors(JsonReader& json, VfxColorData& colors) {
    json.Required("explosionColor1", colors.explosionColor1);
    json.Required("explisionColor2", colors.explisionColor2);
    // More gradients than needed are accepted; only too few are refused.
    if (json.Required("gradients", colors.gradients) && colors.gradients.size() < kGradientsPerTier) {
        json.Refuse("gradients", fmt::format("must hold at least {} gradients", kGradientsPerTier));
    }
}

WeaponData ReadTier(JsonReader& json, int levelBefore) {
    WeaponData tier;
    // Levels may skip but not repeat or fall: 1, 3, 3 is refused at the third tier.
    if (json.Required("level", tier.level, 1, GameManager::MaxUpgradeDamageLvl) && tier.level <= levelBefore) {
        json.Refuse("level", "must be above that of the tier before it");
    }
    ReadMesh(json, tier);
    json.Required("TrailColor", tier.TrailColor);
    json.VisitRequired("stats", [&](JsonReader& stats) { ReadStats(stats, tier.stats); });
    json.VisitRequired("vfxColorData", [&](JsonReader& colors) { ReadHitColors(colors, tier.vfxColorData); });
    return tier;
}

}  // namespace

std::vector<WeaponData> ReadWeaponTable(JsonReader& json) {
    std::vector<WeaponData> tiers;
    json.VisitRequired("WeaponsData", [&](JsonReader& list) {
        list.ForEachElement(
            [&](JsonReader& tier) { tiers.push_back(ReadTier(tier, tiers.empty() ? 0 : tiers.back().level)); });
        // Only a real array can be called empty; any other value would also leave no tiers, but
        // for another reason.
        if (list.IsArray() && tiers.empty()) list.Refuse("must hold at least one tier");
    });
    return tiers;
}
