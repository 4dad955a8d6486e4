/*
 * Builds the template nodes for soldiers, bullets, hit bursts, kill popups and death smoke. A
 * model helper furnishes the node, and where a gameplay component is added, the parts the helper
 * returns go straight into its fields, so it need not search for them. Tuning values are copied in
 * once, when the template is made.
 */
#include "content/templates/SquadTemplates.h"

#include "content/models/EffectModels.h"
#include "content/models/SoldierModel.h"
#include "content/templates/Colliders.h"
#include "content/templates/Layers.h"
#include "game/squad/Bullet.h"
#include "game/squad/CoinEffect.h"
#include "game/squad/HitVfx.h"
#include "game/squad/Solider.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Trail.h"
#include "platform/render/WorldLabel.h"

Solider& CreateSoldierTemplate(const Tuning::Soldier& tuning) {
    Node& node = Node::CreateTemplate("Soldier");
    const SoldierModel model = AddSoldierModel(node);
    // The body takes its size from the model's own constants, so collision follows the figure if
    // the model changes.
    AddBody(node, Layers::kSoldier, SoldierModel::kRadius, SoldierModel::kHeight);

    auto& soldier = node.Add<Solider>();
    soldier.animator = model.animator;
    soldier.switchingSpeed = tuning.switchingSpeed;
    soldier.shootingTransform = model.muzzle;
    soldier.weaponMesh = model.weapon;
    return soldier;
}

Bullet& CreateBulletTemplate(const Tuning::Shot& tuning) {
    Node& node = Node::CreateTemplate("Bullet");
    auto& bullet = node.Add<Bullet>();
    bullet.layers = Layers::kBulletTargets;
    bullet.moveSpeed = tuning.moveSpeed;
    bullet.sphereRadius = tuning.sphereRadius;
    bullet.trail = AddBulletModel(node);
    return bullet;
}

HitVfx& CreateHitEffectTemplate() {
    Node& node = Node::CreateTemplate("HitEffect");
    const HitBurstModel model = AddHitBurstModel(node);

    auto& effect = node.Add<HitVfx>();
    // The timer and the visuals share the model's one duration.
    effect.vfxTimer = HitBurstModel::kSeconds;
    effect.particleSingleColor.assign(model.singleColor.begin(), model.singleColor.end());
    effect.doubleColor = model.doubleColor;
    return effect;
}

CoinEffect& CreateKillPopupTemplate() {
    Node& node = Node::CreateTemplate("KillPopup");
    auto& popup = node.Add<CoinEffect>();
    popup.coinText = AddKillPopupModel(node);
    return popup;
}

Node& CreateDeathSmokeTemplate() {
    Node& node = Node::CreateTemplate("DeathSmoke");
    // No gameplay component is added here, so callers get the bare node.
    AddDeathSmokeModel(node);
    return node;
}
