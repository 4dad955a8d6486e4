#pragma once

#include "game/data/Data.h"
#include "platform/core/Component.h"
#include "platform/core/Gradient.h"

// Answers the run's questions from the data tables. A look-up without a match gives an empty record, never an error.
// References stay good for as long as the scene.
class Data_Manager final : public Component {
public:
    static inline Ref<Data_Manager> instance;

    void Start() override;

    // --- The level in play

    const GateHandlerData& GetGateData(int id) const;
    // The base prices; -1 without a level record.
    int GetDefFireRate() const;
    int GetDefDamageRate() const;
    MonsterData GetMonsterData() const;
    const LevelDetail& GetLevelDetails() const;
    Node* GetEnv() const;
    // Prices both weapon upgrades for a replayed level.
    void ChangeBasePrice(int userLevel) const;

    GatePositionData GetGatePostioning(GateType type) const;

    // --- The weapon tier of exactly this level

    Node* GetWeaponPrefab(int level) const;
    const Mesh* GetWeaponMesh(int level) const;
    const Gradient& GetWeaponTrailColor(int level) const;
    const VfxColorData& GetWeaponVfxColor(int level) const;
    float GetWeaponFireRate(int level) const;

    // The damage at any upgrade level, blended between tiers. Also equips the squad with the tier that applies.
    float GetWeaponDamage(int level) const;

    Data data;

private:
    const LevelData& CurrentLevel() const;
    const WeaponData& Tier(int level) const;
};
