/*
 * Dresses the given nodes with a run's brief effects: a trail for a bullet, bursts of particles
 * for hits and deaths, and an animated coin with an amount for a kill. The bursts are described
 * wholly by constants, while the popup moves through an animation graph of one state. The parts
 * that the game must colour or fill in are handed back to it.
 */
#include "content/models/EffectModels.h"

#include "content/animation/PoseCurves.h"
#include "content/models/CoinModel.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Particles.h"
#include "content/models/kit/Readouts.h"
#include "content/models/kit/Rig.h"
#include "platform/animation/AnimationGraph.h"
#include "platform/core/Node.h"
#include "platform/render/Trail.h"
#include "platform/render/WorldLabel.h"

namespace {

using Shape = ParticleEffect::Shape;

constexpr float kTracerLength = 2.4f;
constexpr float kTracerWidth = 0.25f;

// A burst stands off its target, or the target would hide half of it.
constexpr Vec3 kTowardCamera{0, 0.15f, -0.45f};

// With no speed the star stays where it is, turning and shrinking to 0.4 of its size.
constexpr ParticleEffect kHitFlash{
    .shape = Shape::Star,
    .count = 1,
    .lifetime = {0.14f, 0.14f},
    .speed = {0, 0},
    .size = {1.4f, 1.9f},
    .endScale = 0.4f,
    .spinDegreesPerSecond = {-300, 300},
};
// Grows from 0.4 to 0.4 * 3.8 = 1.52 across, as a shock wave would.
constexpr ParticleEffect kHitRing{
    .shape = Shape::Ring,
    .count = 1,
    .lifetime = {0.16f, 0.16f},
    .speed = {0, 0},
    .size = {0.4f, 0.4f},
    .endScale = 3.8f,
};
// The longest-lived spark lasts exactly kSeconds, which bounds the whole burst; the flash and the
// ring are over by 0.16.
constexpr ParticleEffect kHitSparks{
    .shape = Shape::Spark,
    .count = 6,
    .lifetime = {0.2f, HitBurstModel::kSeconds},
    .direction = {0, 0.6f, -0.8f},
    .spreadDegrees = 75,
    .speed = {7, 12},
    .drag = 4,
    .gravity = 10,
    .size = {0.26f, 0.42f},
};

// Negative gravity makes the puffs rise, while the drag soon ends their outward push.
constexpr ParticleEffect kDeathSmoke{
    .count = 5,
    .lifetime = {0.45f, 0.8f},
    .startRadii = Vec3{0.2f},
    .speed = {1, 2.5f},
    .drag = 4,
    .gravity = -2.5f,
    .size = {0.6f, 1},
    .endScale = 0.3f,
};
constexpr Color kSmokeBlue = Color::Hex(0x8CC8FF);

constexpr float kPopupHeight = 1.7f;
constexpr float kPopupRise = 1.6f;
constexpr float kPopupTextSize = 0.75f;
constexpr float kPopupTextWidth = 2.6f;
constexpr float kPopupCoinSize = 0.6f;

void PosePopup(std::span<PartPose> parts, float t, const Animator&) {
    // Fast at first and slow at the end: halfway through the second it has already risen 1.6 *
    // 0.75 = 1.2.
    parts[0].offset.y = kPopupRise * (1 - (1 - t) * (1 - t));
    // Pops in over the first 0.12 with a brief swell of up to a quarter, then shrinks to nothing
    // from 0.75 on.
    parts[0].scale = Vec3{Ramp(t, 0, 0.12f) + 0.25f * Arch(t / 0.3f) - Ramp(t, 0.75f, 1)};
}

}  // namespace

Trail& AddBulletModel(Node& bullet) {
    Trail& trail = bullet.Add<Trail>();
    trail.length = kTracerLength;
    trail.width = kTracerWidth;
    return trail;
}

HitBurstModel AddHitBurstModel(Node& burst) {
    return {
        .singleColor = {&AddBurst(burst, "Flash", kTowardCamera, kHitFlash),
                        &AddBurst(burst, "Ring", kTowardCamera, kHitRing)},
        .doubleColor = AddBurst(burst, "Sparks", kTowardCamera, kHitSparks),
    };
}

void AddDeathSmokeModel(Node& smoke) { AddBurst(smoke, "Puffs", kZero, kDeathSmoke, kSmokeBlue); }

WorldLabel& AddKillPopupModel(Node& popup) {
    static const AnimationGraph graph{.states = {{.name = "Rise", .seconds = 1, .pose = PosePopup}}};
    // The only joint, and so parts[0] in PosePopup. The coin and the amount hang from it and
    // therefore rise and scale as one.
    Node& floating = Rig(popup, graph).AddJoint(popup, "Floating", kUp * kPopupHeight);

    AddCoinModel(floating, kRight * -0.65f * kPopupCoinSize, kPopupCoinSize);

    // Half the label's width to the right, so the left-aligned text begins near the middle however
    // many digits it has. The coin, centred at -0.39, ends 0.09 short of that.
    Node& text = floating.AddChild("Amount", kRight * kPopupTextWidth / 2.0f);
    WorldLabel& label = AddNumberLabel(text, kPopupTextSize, kPopupTextWidth);
    label.style.align = TextStyle::Align::Left;
    label.color = ModelColors::kGold;
    return label;
}
