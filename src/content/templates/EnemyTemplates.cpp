/*
 * Builds the templates for soldiers and the monster from their models and tuning. Embody does what
 * the two share: the body collider, the health bar and the list of skins. The monster also gets a
 * separate area for its blows, and its skins' animations report when a blow lands.
 */
#include "content/templates/EnemyTemplates.h"

#include "content/models/EnemyModel.h"
#include "content/models/monsters/MonsterModel.h"
#include "content/templates/Colliders.h"
#include "content/templates/Layers.h"
#include "content/templates/ShrinkBeforeVanishing.h"
#include "content/templates/TrackRules.h"
#include "game/enemies/AiSolider.h"
#include "game/enemies/AimationTrigger.h"
#include "game/enemies/Monster.h"
#include "game/enemies/MonsterDamager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldBar.h"
#include "platform/render/WorldLabel.h"

namespace {

// From the monster to beyond the squad, and from anywhere on the road across all of it: there is no dodging a blow.
constexpr Vec3 kMonsterReach{4 * TrackRules::kRoadHalfWidth, 2, 10};

// Gives the enemy its body and its health bar, and answers its skins.
template <class Model>
std::vector<AiSkinData> Embody(Enemy& enemy, const Model& model, Layer layer) {
    enemy.capCollider = AddBody(enemy.GetNode(), layer, Model::kRadius, Model::kHeight);
    enemy.healthBar = model.healthBar;
    enemy.fillImage = model.fill;
    // The fill's width, negated: a fill 2 wide gives -2.
    enemy.endPos = -model.fill.size.x;

    std::vector<AiSkinData> skins;
    for (const Skin& skin : model.skins) {
        skins.push_back({.skin = skin.node, .Mesh = {skin.renderer}, .animator = skin.animator});
    }
    return skins;
}

}  // namespace

AiSolider& CreateEnemyTemplate(const Tuning::EnemySoldier& tuning) {
    Node& node = Node::CreateTemplate("Enemy");
    auto& enemy = node.Add<AiSolider>();
    // The model is added first, because Embody takes its health bar and skins from it.
    enemy.skinData = Embody(enemy, AddEnemyModel(node), Layers::kEnemy);
    enemy.followAfterDistance = tuning.followAfterDistance;
    enemy.lowStrength = tuning.lowStrength;
    enemy.highStrength = tuning.highStrength;
    enemy.rotateSpeed = tuning.rotateSpeed;
    node.Add<ShrinkBeforeVanishing>(enemy);
    return enemy;
}

Monster& CreateMonsterTemplate(const Tuning::Giant& tuning) {
    Node& node = Node::CreateTemplate("Monster");
    // Kept in a variable because the health text and the skins are read from it again below.
    const MonsterModel model = AddMonsterModel(node);
    auto& monster = node.Add<Monster>();
    monster.MonterData = Embody(monster, model, Layers::kMonster);
    monster.healthText = model.healthText;
    monster.attackDelay = tuning.attackDelay;

    Node& reach = node.AddChild("Reach");
    // The box is centred half its depth ahead, so it runs from the monster to 10 in front. It is
    // twice as wide as the road, so from one edge it still reaches the other.
    AddBox(reach, Layers::kMonsterReach, kMonsterReach, kMonsterReach.z / 2);
    monster.damager = reach.Add<MonsterDamager>();

    // Each skin has an animator of its own, so each needs a trigger that passes the hit event on
    // to the one monster. A skin left out would swing without its hit being reported.
    for (const Skin& skin : model.skins) {
        auto& trigger = skin.node.Add<AimationTrigger>();
        trigger.monster = monster;
        skin.animator.On(MonsterModel::kAttackHitEvent).Bind(trigger, &AimationTrigger::OnAttackHit);
    }
    return monster;
}
