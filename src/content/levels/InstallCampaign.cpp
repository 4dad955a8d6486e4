/*
 * Turns a campaign into what the two managers run on: a data asset with level data, weapon prizes
 * and sceneries, and a template for each level. The level data and the templates are both filled
 * by walking the campaign's levels in order, so the two lists run in step.
 */
#include "content/levels/InstallCampaign.h"

#include "content/data/Campaign.h"
#include "content/levels/LevelTemplate.h"
#include "content/models/WeaponModels.h"
#include "content/scenery/Scenery.h"
#include "game/data/Data_Manager.h"
#include "game/level/Level.h"
#include "game/level/LevelManager.h"
#include "platform/core/Node.h"
#include "platform/reflection/EnumNames.h"

namespace {

Data CreateDataAsset(const Campaign& campaign) {
    Data data{.WeaponsData = campaign.WeaponsData, .gatePositioningData = campaign.gatePositioningData};
    for (const LevelPlan& level : campaign.levels) data.LevelData.push_back(level.data);
    // Works on the asset's copies, so the campaign stays as it was. Each tier needs a weapon mesh,
    // because the pointer is followed without a check.
    for (WeaponData& tier : data.WeaponsData) tier.prefab = CreateWeaponPrize(*tier.weaponMesh);
    for (const Enumerator& each : kEnumerators<EnvType>) {
        const auto environment = EnvType(each.value);
        data.environmentData.push_back({environment, CreateScenery(environment)});
    }
    return data;
}

}  // namespace

void InstallCampaign(const Campaign& campaign, Data_Manager& dataManager, LevelManager& levelManager) {
    dataManager.data = CreateDataAsset(campaign);
    // Appends, while the data asset is replaced whole, so a second call on the same manager would
    // add the templates again.
    for (const LevelPlan& level : campaign.levels) levelManager.levels.emplace_back(CreateLevelTemplate(level));
    levelManager.randomPlayedLevels = campaign.randomPlayedLevels;
    levelManager.testing = campaign.testing;
    levelManager.Level = campaign.Level;
}
