/*
 * Gives the squad's node its pulse, three particle effects and a hidden weapon that can jump to
 * it. Everything hangs on the squad's node, so the pulse scales the effects and the weapon too.
 */
#include "content/models/SquadModel.h"

#include "content/animation/PoseCurves.h"
#include "content/animation/StockGraphs.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Particles.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"

namespace {

using Shape = ParticleEffect::Shape;

// Multiplies with the pulse: when Wobble gives 1, the weapon is drawn at 1.5 * 1.4 = 2.1.
constexpr float kJumpingWeaponScale = 1.5f;

constexpr ParticleEffect kRecruits{
    .shape = Shape::Star,
    .count = 22,
    .emitSeconds = 0.15f,
    .lifetime = {0.45f, 0.7f},
    .startRadii = {1, 0.2f, 1},
    .spreadDegrees = 45,
    .speed = {3, 6},
    .drag = 3,
    .size = {0.3f, 0.55f},
    .spinDegreesPerSecond = {-200, 200},
};
constexpr ParticleEffect kGoldFountain{
    .shape = Shape::Star,
    .count = 20,
    .emitSeconds = 0.2f,
    .lifetime = {0.6f, 0.85f},
    .startRadii = {0.3f, 0.2f, 0.3f},
    .spreadDegrees = 32,
    .speed = {5, 8},
    .gravity = 13,
    .size = {0.45f, 0.75f},
    .endScale = 0.3f,
    .spinDegreesPerSecond = {-260, 260},
};
// With no spread and no drag the sparks stay parallel, and travel between 6 * 0.3 = 1.8 and 9 *
// 0.45 = 4.05.
constexpr ParticleEffect kSpeedLines{
    .shape = Shape::Spark,
    .count = 22,
    .emitSeconds = 0.35f,
    .lifetime = {0.3f, 0.45f},
    .startRadii = {0.9f, 0.1f, 0.9f},
    .spreadDegrees = 0,
    .speed = {6, 9},
    .size = {0.22f, 0.36f},
    .endScale = 0.5f,
};

void PosePulse(std::span<PartPose> parts, float t, const Animator&) { parts[0].scale = Vec3{1 + 0.4f * Wobble(t)}; }

}  // namespace

SquadModel AddSquadModel(Node& squad) {
    static const AnimationGraph pulse = PulseGraph(0.45f, PosePulse);
    Animator& animator = squad.Add<Animator>(pulse);
    // The node that carries the animator is also its only part, the parts[0] of PosePulse.
    animator.AddPart(squad);

    Node& weapon = squad.AddChild("JumpingWeapon");
    // Hidden before it gets its renderer, which has no mesh yet; one must be set before the weapon
    // is shown.
    weapon.SetActive(false);
    weapon.SetLocal({.rotation = Euler({-20, 35, 0}), .scale = Vec3{kJumpingWeaponScale}});
    return {
        .animator = animator,
        .additionParticles = AddParticles(squad, "AdditionParticles", kUp * 0.6f, kRecruits, Color::Hex(0x58E8FF)),
        .bonusParticles =
            AddParticles(squad, "BonusParticles", kUp, kGoldFountain, ModelColors::kGold, ModelColors::kBone),
        .fireRateParticles =
            AddParticles(squad, "FireRateParticles", kUp * 0.2f, kSpeedLines, Color::Hex(0xFF8A1E), ModelColors::kGold),
        .jumpingWeapon = weapon,
        .jumpingWeaponRenderer = weapon.Add<MeshRenderer>(),
    };
}
