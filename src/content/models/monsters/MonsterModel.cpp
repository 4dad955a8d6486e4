/*
 * Builds a monster's node tree: three alternative skins, and one health bar with its number that
 * they share. Each skin is a jointed rig whose meshes and joint offsets come from a MonsterShape,
 * so the monsters differ in shape but not in structure or animation graph. The returned
 * MonsterModel refers to nodes and components inside that tree and is of use only while they
 * exist.
 */
#include "content/models/monsters/MonsterModel.h"

#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Particles.h"
#include "content/models/kit/Readouts.h"
#include "content/models/kit/Rig.h"
#include "content/models/monsters/MonsterAnimation.h"
#include "content/models/monsters/MonsterShape.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/WorldLabel.h"

namespace {

// Well forward, so that a raised arm passes behind it.
constexpr Vec3 kBarPosition{0, 5.9f, 1.6f};
constexpr Vec2 kBarSize{3.2f, 0.34f};
// Measured from the bar, so the number ends up at a height of 5.9 + 0.85 = 6.75 above the
// monster's node.
constexpr Vec3 kNumberAboveBar{0, 0.85f, 0};
constexpr float kNumberSize = 1.3f;
// Fixed in the skin's space and not tied to a hand, so the effects appear at the same spot
// whatever pose the arm is in.
constexpr Vec3 kWhereBlowsLand{0, 0.1f, 4.8f};

constexpr ParticleEffect kShockwave{
    .shape = ParticleEffect::Shape::Ring,
    .count = 1,
    .lifetime = {0.4f, 0.4f},
    .speed = {0, 0},
    .size = {2, 2},
    .endScale = 4,
    .flat = true,
};
constexpr ParticleEffect kDust{
    .count = 12,
    .lifetime = {0.35f, 0.55f},
    .startRadii = {1.2f, 0, 0.6f},
    .spreadDegrees = 85,
    .speed = {4, 8},
    .drag = 5,
    .size = {0.8f, 1.3f},
    .endScale = 0.4f,
};

Skin AddSkin(Node& monster, const MonsterShape& shape) {
    constexpr Vec3 kMirror{-1, 1, 1};
    Node& skin = monster.AddChild(shape.name);
    skin.SetActive(false);

    Rig rig(skin, MonsterGraph());
    Node& hips = rig.AddJoint(skin, "Hips", kUp * shape.hip.y);
    Node& body = rig.AddJoint(hips, "Body", kZero, shape.body);
    rig.AddJoint(body, "Head", shape.neck, shape.head);
    // The shoulder is given for the right side; (1.35, 1.7, 0) becomes (-1.35, 1.7, 0). Only the
    // joint's place is mirrored, not the mesh.
    rig.AddJoint(body, "LeftArm", shape.shoulder * kMirror, shape.arm);
    Node& rightArm = rig.AddJoint(body, "RightArm", shape.shoulder, shape.arm);
    rig.AddJoint(hips, "LeftLeg", kRight * -shape.hip.x, shape.leg);
    rig.AddJoint(hips, "RightLeg", kRight * shape.hip.x, shape.leg);
    // The wrist hangs from the right arm, so the weapon follows its swing.
    rig.Attach(rig.AddJoint(rightArm, "Wrist", shape.hand), shape.weapon);
    hips.Add<BlobShadow>(Vec2{2.2f, 1.7f}).caster = rig.AsSkin().renderer;

    Event<>& blow = rig.GetAnimator().On(MonsterModel::kAttackHitEvent);
    blow.Bind(AddParticles(skin, "Shockwave", kWhereBlowsLand, kShockwave), &ParticleSystem::Play);
    blow.Bind(AddParticles(skin, "Dust", kWhereBlowsLand, kDust, ModelColors::kBone), &ParticleSystem::Play);
    return rig.AsSkin();
}

}  // namespace

MonsterModel AddMonsterModel(Node& monster) {
    Node& healthBar = monster.AddChild("HealthBar", kBarPosition);
    WorldLabel& number = AddNumberLabel(healthBar.AddChild("HealthText", kNumberAboveBar), kNumberSize, kBarSize.x);
    number.facesCamera = true;
    return {
        .skins = {AddSkin(monster, OgreShape()), AddSkin(monster, GolemShape()), AddSkin(monster, DemonShape())},
        .healthBar = healthBar,
        .fill = AddHealthBar(healthBar, kBarSize),
        .healthText = number,
    };
}
