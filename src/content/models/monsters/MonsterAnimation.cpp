/*
 * Poses a monster as it idles, walks, attacks and dies, and sets when it passes from one to
 * another. Each pose function first puts the joints in the ready stance with a full Blend, then
 * mixes in other stances or adds waves on top, so the order of its lines matters. The graph holds
 * these functions as its states, and raises the hit event at the same constant that times the
 * blow.
 */
#include "content/models/monsters/MonsterAnimation.h"

#include <array>

#include "content/animation/PoseCurves.h"
#include "content/models/monsters/MonsterModel.h"
#include "platform/animation/AnimationGraph.h"
#include "platform/animation/Animator.h"

namespace {

// These index the pose parts, which are numbered in the order the joints were added to the rig, so
// the two orders must agree.
enum Joint { Hips, Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Wrist };

// Where the hips go, and how each joint is turned. A negative x swings a limb forward and the body back.
struct Stance {
    // A joint left out of a stance is not left alone: Blend takes it to the default given here, so
    // the smash's wind-up brings the head from -8 to 0.
    Vec3 travel = kZero;
    Vec3 body = kZero;
    Vec3 head = kZero;
    Vec3 leftArm = kZero, rightArm = kZero;
    float leftLeg = 0, rightLeg = 0;
    // At 180 about x, the weapon carries on the line of the arm.
    Vec3 wrist{140, 0, 0};
};

struct Attack {
    Stance windUp, blow;
};

constexpr Stance kReady{.head = {-8, 0, 0}, .leftArm = {-15, 0, -16}, .rightArm = {-40, 12, 16}, .wrist = {55, 0, -32}};

// A monster halts well short of the squad, so every blow lunges.
constexpr Attack kSmash{
    .windUp = {.travel = {0, 0.1f, -0.3f}, .body = {-14, 10, 0}, .leftArm = {-50, 0, -30}, .rightArm = {-160, 0, 28}},
    .blow = {.travel = {0, -0.25f, 2},
             .body = {32, -22, 0},
             .head = {-32, 15, 0},
             .leftArm = {25, 0, -35},
             .rightArm = {-75, 0, 0},
             .leftLeg = 35,
             .rightLeg = -35},
};
// The right arm stays out to the side, and the sweep comes from the body, which turns from 35 to
// -65 while the head turns against it.
constexpr Attack kSweep{
    .windUp = {.travel = {0.4f, 0, 0},
               .body = {-5, 35, 8},
               .head = {0, -35, 0},
               .leftArm = {-45, 0, -20},
               .rightArm = {0, 0, 85}},
    .blow = {.travel = {-0.3f, -0.3f, 2.2f},
             .body = {24, -65, 0},
             .head = {-20, 45, 0},
             .leftArm = {30, 0, -50},
             .rightArm = {0, 0, 65},
             .leftLeg = 35,
             .rightLeg = -35},
};
constexpr Attack kLeap{
    .windUp = {.travel = {0, 1.6f, 0.6f},
               .body = {-14, 0, 0},
               .leftArm = {-165, 0, -15},
               .rightArm = {-165, 0, 15},
               .leftLeg = 35,
               .rightLeg = 20},
    .blow = {.travel = {0, -0.3f, 2.3f},
             .body = {40, 0, 0},
             .head = {-40, 0, 0},
             .leftArm = {-75, 0, 8},
             .rightArm = {-75, 0, -8},
             .leftLeg = -35,
             .rightLeg = -35},
};
// AttackStyle is the index: 0 smashes, 1 sweeps and 2 leaps.
constexpr std::array kAttacks{kSmash, kSweep, kLeap};

// Moments of an attack, in normalised time.
constexpr float kWoundUp = 0.38f;
// The wind-up is held from 0.38 until here, which is 0.07 of the attack's 1.2 seconds.
constexpr float kSwingBegins = 0.44f;
constexpr float kBlowLands = 0.55f;
constexpr float kRecoveryBegins = 0.68f;

constexpr Stance kFallen{.travel = {0, -0.3f, 0},
                         .head = {-15, 30, 0},
                         .leftArm = {-20, 0, -85},
                         .rightArm = {-20, 60, 85},
                         .leftLeg = -35,
                         .rightLeg = -15};

// Moves the pose the given share of the way to a stance.
void Blend(std::span<PartPose> parts, const Stance& stance, float share) {
    // Starts from what the pose holds now, so a later Blend covers an earlier one, and a share of
    // 1 replaces it.
    const auto toward = [share](Vec3& value, Vec3 target) { value = Lerp(value, target, share); };
    toward(parts[Hips].offset, stance.travel);
    toward(parts[Body].degrees, stance.body);
    toward(parts[Head].degrees, stance.head);
    toward(parts[LeftArm].degrees, stance.leftArm);
    toward(parts[RightArm].degrees, stance.rightArm);
    toward(parts[LeftLeg].degrees, kRight * stance.leftLeg);
    toward(parts[RightLeg].degrees, kRight * stance.rightLeg);
    toward(parts[Wrist].degrees, stance.wrist);
}

void PoseIdle(std::span<PartPose> parts, float t, const Animator&) {
    Blend(parts, kReady, 1);
    parts[Body].scale = Squash(0.025f * Wave(t));
    // Opposite signs move the arms apart together: a Wave of 1 takes them from -16 and 16 to -20
    // and 20.
    parts[LeftArm].degrees.z -= 4 * Wave(t);
    parts[RightArm].degrees.z += 4 * Wave(t);
}

void PoseWalk(std::span<PartPose> parts, float t, const Animator&) {
    const float stride = Wave(t);
    Blend(parts, kReady, 1);
    parts[Hips].offset.y = 0.16f * std::abs(stride);
    parts[Body].degrees = {4, 10 * stride, 5 * stride};
    parts[Head].degrees.y = -8 * stride;
    // Each arm swings against the leg on its side: at a stride of 1 the left leg goes back to 34,
    // and the left arm forward from -15 to -43.
    parts[LeftArm].degrees.x -= 28 * stride;
    parts[RightArm].degrees.x += 20 * stride;
    parts[LeftLeg].degrees.x = 34 * stride;
    parts[RightLeg].degrees.x = -34 * stride;
}

void PoseAttack(std::span<PartPose> parts, float t, const Animator& animator) {
    // A fraction is cut off, and an index past the last attack makes `at` throw.
    const Attack& attack = kAttacks.at(std::size_t(animator.GetFloat("AttackStyle")));
    const float swing = InverseLerp(kSwingBegins, kBlowLands, t);
    Blend(parts, kReady, 1);
    Blend(parts, attack.windUp, Ramp(t, 0, kWoundUp));
    // Squared, so that the blow gathers speed: at 0.5 the swing is about 0.55 but the share only
    // 0.3. A share of 1 covers the wind-up, which is still blended in underneath.
    Blend(parts, attack.blow, swing * swing);
    // The blow is held until the recovery begins, and the attack ends in the stance that Idle
    // starts from.
    Blend(parts, kReady, Ramp(t, kRecoveryBegins, 1));
    parts[Hips].scale = Squash(0.08f * Wobble(InverseLerp(kBlowLands, 1, t)));
}

// The game throws the skin backward; this lays it on its back.
void PoseDie(std::span<PartPose> parts, float t, const Animator&) {
    Blend(parts, kReady, 1);
    Blend(parts, kFallen, Ramp(t, 0, 0.6f));
    // The ramp starts before 0, so the fall is already under way in the first frame. It is
    // complete at 0.8, which is 0.44 of the 0.55 seconds.
    parts[Hips].degrees.x = -85 * Ramp(t, -0.1f, 0.8f);
}

}  // namespace

const AnimationGraph& MonsterGraph() {
    using enum AnimationTransition::When;
    // Built on the first call and shared from then on. Attack has no transition to Walk, so a
    // monster that should walk on passes through Idle first.
    static const AnimationGraph graph{
        .states = {{.name = "Idle", .seconds = 1.4f, .loops = true, .pose = PoseIdle},
                   {.name = "Walk", .seconds = 1.1f, .loops = true, .pose = PoseWalk},
                   {.name = "Attack",
                    .seconds = 1.2f,
                    .pose = PoseAttack,
                    .events = {{kBlowLands, MonsterModel::kAttackHitEvent}}},
                   {.name = "Die", .seconds = 0.55f, .pose = PoseDie}},
        // An attack never starts from any state, or one that was already asked for would raise the dead.
        .transitions = {{.to = "Die", .when = Triggered, .parameter = "Die"},
                        {.from = "Idle", .to = "Attack", .when = Triggered, .parameter = "Attack"},
                        {.from = "Walk", .to = "Attack", .when = Triggered, .parameter = "Attack"},
                        {.from = "Attack", .to = "Attack", .when = Triggered, .parameter = "Attack"},
                        {.from = "Attack", .to = "Idle"},
                        {.from = "Idle", .to = "Walk", .when = BoolIsTrue, .parameter = "Walk"},
                        {.from = "Walk", .to = "Idle", .when = BoolIsFalse, .parameter = "Walk"}},
        .floats = {"AttackStyle"},
    };
    return graph;
}
