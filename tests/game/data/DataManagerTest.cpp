/*
 * Checks the damage and weapon tier that the squad takes from the data tables, and the empty
 * answers of lookups that match nothing.
 */
#include "game/data/Data_Manager.h"
#include "game/data/Prefs_Manager.h"
#include "game/squad/Solider.h"
#include "platform/render/MeshRenderer.h"
#include "support/RunTest.h"

namespace {

using Tables = RunTest;

TEST_F(Tables, BlendDamageBetweenTiersAndEquipTheTierThatApplies) {
    Open();
    // Level 7 lies two fifths of the way from 5 to 10, so its damage is 3 + 0.4 * (8 - 3) = 5
    // while the mesh stays that of tier 5. The one announced row is the one whose level is itself
    // a tier; the move to tier 10 at level 12 is silent.
    const struct {
        int level;
        float damage;
        int tier;
        bool announced;
    } cases[] = {{5, 3, 5, true}, {7, 5, 5, false}, {12, 9.8f, 10, false}, {12, 9.8f, 10, false}, {0, 8, 10, false}};
    for (const auto& [level, damage, tier, announced] : cases) {
        SCOPED_TRACE(level);
        game.ClearEvents();
        Squad().UpdateBuletDamage(level);
        EXPECT_FLOAT_EQ(Squad().weaponStats.defDamage, damage);
        EXPECT_EQ(Squad().weaponLevel, tier);
        EXPECT_EQ(Squad().soliders[0]->weaponMesh->mesh, Data_Manager::instance->GetWeaponMesh(tier));
        EXPECT_EQ(Squad().movemntObj->ActiveSelf(), announced);
        game.Wait(0.6);
        EXPECT_EQ(TimesHeard("NewWeapon"), announced ? 1 : 0);
        EXPECT_FALSE(Squad().movemntObj->ActiveSelf());
    }
}

TEST_F(Tables, AnswerEmptyRecordsWithoutAMatch) {
    Open(R"({"gateDatas": [{"gate_Id": 4, "type": "Gate_2", "gates": [1, 2]}]})");
    const Data_Manager& tables = *Data_Manager::instance;
    EXPECT_EQ(tables.GetGateData(4).gates.size(), 2u);
    EXPECT_EQ(tables.GetWeaponPrefab(2), nullptr);

    // The same gate was found above, so the level index alone empties the last answer.
    Prefs_Manager::game_Level = 9;
    EXPECT_EQ(tables.GetDefFireRate(), -1);
    EXPECT_EQ(tables.GetMonsterData().monsterKillLimit, 0);
    EXPECT_TRUE(tables.GetGateData(4).gates.empty());
}

}  // namespace
