/*
 * Looks up levels, gates, scenery and weapon tiers in the designers' tables, mostly through Find,
 * and falls back on shared empty records. The level in play comes from Prefs_Manager::game_Level.
 * Two methods do more than look up: ChangeBasePrice hands new prices to LevelManager, and
 * GetWeaponDamage changes the squad's weapon.
 */
#include "game/data/Data_Manager.h"

#include <algorithm>

#include "game/data/Prefs_Manager.h"
#include "game/level/LevelManager.h"
#include "game/squad/PlayerController.h"
#include "platform/core/Gradient.h"
#include "platform/core/Node.h"

namespace {

// What each upgrade level adds to the last tier's damage, outside the table's range.
constexpr float kDamagePerLevelBeyondTiers = 0.15f;

// These live as long as the program, so look-ups can return references to them.
const LevelData kNoLevel{.defFireRateAmount = -1, .defDamageAmount = -1};
const GateHandlerData kNoGates;
const WeaponData kNoTier;

// The first row whose `key` field has that value, or null.
template <class Row, class Key>
const Row* Find(const std::vector<Row>& table, Key Row::*key, Key value) {
    // The result points into the table, so it goes stale if the table is resized.
    const auto row = std::ranges::find(table, value, key);
    return row == table.end() ? nullptr : &*row;
}

// Needs LevelManager and its squad to exist already. Returns the squad so that a caller can go on
// with it.
PlayerController& Equip(const WeaponData& tier) {
    PlayerController& squad = *LevelManager::Instance->playerController;
    squad.WeaponChanged(tier.stats.DefFireRate, tier.weaponMesh, tier.level);
    return squad;
}

}  // namespace

void Data_Manager::Start() { instance = this; }

const LevelData& Data_Manager::CurrentLevel() const {
    const LevelData* level = Find(data.LevelData, &LevelData::LevelNumber, *Prefs_Manager::game_Level);
    return level ? *level : kNoLevel;
}

const GateHandlerData& Data_Manager::GetGateData(int id) const {
    for (const LevelData& level : data.LevelData) {
        // Goes on past a level without the group, so a later record with the same number can still
        // supply it. CurrentLevel stops at the first.
        if (level.LevelNumber != Prefs_Manager::game_Level) continue;
        if (const GateHandlerData* group = Find(level.gateDatas, &GateHandlerData::gate_Id, id)) return *group;
    }
    return kNoGates;
}

int Data_Manager::GetDefFireRate() const { return CurrentLevel().defFireRateAmount; }

int Data_Manager::GetDefDamageRate() const { return CurrentLevel().defDamageAmount; }

MonsterData Data_Manager::GetMonsterData() const { return CurrentLevel().MonsterData; }

const LevelDetail& Data_Manager::GetLevelDetails() const { return CurrentLevel().levelDetail; }

// By the level's position, not its number.
Node* Data_Manager::GetEnv() const {
    // The level must be a valid position in the table, as at() throws otherwise.
    const EnvType envType = data.LevelData.at(Prefs_Manager::game_Level).envType;
    const EnvData* scenery = Find(data.environmentData, &EnvData::envType, envType);
    return scenery ? scenery->env.Get() : nullptr;
}

void Data_Manager::ChangeBasePrice(int userLevel) const {
    double sum = 0;
    // The base is the sum over all levels, held as a double so that adding cannot overflow an int.
    // Amounts of 100 and 150 at user level 3 give 750.
    for (const LevelData& level : data.LevelData) sum += level.defFireRateAmount;
    LevelManager::Instance->SetUpdatedPrices(SaturatedInt(sum * userLevel));
}

GatePositionData Data_Manager::GetGatePostioning(GateType type) const {
    const GatePositionData* layout = Find(data.gatePositioningData, &GatePositionData::type, type);
    return layout ? *layout : GatePositionData{};
}

const WeaponData& Data_Manager::Tier(int level) const {
    const WeaponData* tier = Find(data.WeaponsData, &WeaponData::level, level);
    return tier ? *tier : kNoTier;
}

Node* Data_Manager::GetWeaponPrefab(int level) const { return Tier(level).prefab.Get(); }

const Mesh* Data_Manager::GetWeaponMesh(int level) const { return Tier(level).weaponMesh; }

const Gradient& Data_Manager::GetWeaponTrailColor(int level) const { return Tier(level).TrailColor; }

const VfxColorData& Data_Manager::GetWeaponVfxColor(int level) const { return Tier(level).vfxColorData; }

float Data_Manager::GetWeaponFireRate(int level) const { return Tier(level).stats.DefFireRate; }

// Asking for the damage is not a plain read: each path equips a tier, so call it only when the
// squad's weapon should follow the level.
float Data_Manager::GetWeaponDamage(int level) const {
    const std::vector<WeaponData>& tiers = data.WeaponsData;
    if (const WeaponData* exact = Find(tiers, &WeaponData::level, level)) {
        // Only a level that matches a tier exactly also calls OnChangeWeapon; the other paths
        // equip quietly.
        Equip(*exact).OnChangeWeapon();
        return exact->stats.defDamage;
    }

    // The first tier above the level. This search relies on the tiers being in ascending order.
    const auto upper = std::ranges::upper_bound(tiers, level, {}, &WeaponData::level);
    if (upper == tiers.begin() || upper == tiers.end()) {
        Equip(tiers.back());
        return tiers.back().stats.defDamage + kDamagePerLevelBeyondTiers * float(level);
    }

    // Between tiers the squad carries the lower weapon while its damage already climbs. Tiers at
    // levels 10 and 20 with damage 2 and 4 give 3 at level 15.
    const WeaponData& lower = *std::prev(upper);
    Equip(lower);
    const float t = InverseLerp(float(lower.level), float(upper->level), float(level));
    return Lerp(lower.stats.defDamage, upper->stats.defDamage, t);
}
