/*
 * Builds a soldier as a small tree of joints and drives it with a graph of two looping states,
 * idle and run. The bool "Run" switches between them and the float "Turn" leans the runner into a
 * bend. The pose functions find the joints by index, so the order in which AddSoldierModel adds
 * them is part of the contract. All soldiers share one graph and their meshes, and differ only in
 * phase.
 */
#include "content/models/SoldierModel.h"

#include "content/animation/PoseCurves.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Rig.h"
#include "platform/animation/AnimationGraph.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/BlobShadow.h"

namespace {

constexpr Color kHelmet = Color::Hex(0x35A2FF);
constexpr Color kHelmetCrown = Color::Hex(0x9AD8FF);
constexpr Color kJacket = Color::Hex(0x1668F0);
constexpr Color kSleeve = Color::Hex(0x2484FF);
constexpr Color kTrousers = Color::Hex(0x1B3A94);
constexpr Color kPack = Color::Hex(0xEAF4FF);

constexpr float kHipHeight = 0.4f;
constexpr float kHipOffset = 0.11f;
// From the hips. Beside the head, where the camera can see the weapon.
constexpr Vec3 kGrip{0.29f, 0.3f, 0.22f};
// Degrees. A level weapon would be lost in the crowd.
constexpr float kWeaponRaise = 16;

// Indexes into the parts of a pose. The order must be that of the AddJoint calls below.
enum Joint { Hips, Body, LeftLeg, RightLeg };

// The camera is always behind a soldier, so there is no face and no chest.
void AddBody(MeshBuilder& m) {
    m.TaperedBox({0, -0.03f, 0}, {0.38f, 0.24f}, {0, 0.4f, 0}, {0.44f, 0.28f}, kJacket, Omit::Bottom | Omit::Front);
    m.TaperedBox({0, 0.06f, -0.21f}, {0.3f, 0.18f}, {0, 0.32f, -0.19f}, {0.26f, 0.12f}, kPack,
                 Omit::Bottom | Omit::Front);
    m.BothSides([&] { m.Cone({0.23f, 0.33f, -0.09f}, {0.29f, 0.16f, 0.24f}, 0.12f, 0.09f, 4, kSleeve, Omit::Top); });
    // The head has no top or bottom: one is inside the helmet, which starts at 0.57, the other
    // meets the jacket.
    m.Box({0, 0.5f, 0.01f}, {0.31f, 0.2f, 0.28f}, ModelColors::kFlesh, Omit::Ends | Omit::Front);
    m.Lathe({0, 0.57f, 0.02f}, kUp,
            {{0, 0.255f, kJacket}, {0.16f, 0.225f, kJacket}, {0.27f, 0.11f, kHelmet}, {0.29f, 0, kHelmetCrown}}, 6,
            Omit::Bottom);
}

void AddLeg(MeshBuilder& m) {
    m.TaperedBox({0, -kHipHeight, 0.03f}, {0.19f, 0.27f}, {0, 0.04f, 0}, {0.18f, 0.18f}, kTrousers,
                 Omit::Top | Omit::Front);
}

// Keeps a crowd out of step, although a gate restarts all of its animators at once.
float OwnPhase(const Animator& animator) {
    // Neighbouring handles land far apart in the cycle: 1 gives 0.618 and 2 gives 1.236. The
    // remainder keeps the phase below 62, where a float still has fine steps; handle 102 repeats
    // handle 1.
    constexpr float kGoldenRatio = 0.618034f;
    return float(animator.GetHandle().index % 101) * kGoldenRatio;
}

void PoseIdle(std::span<PartPose> parts, float t, const Animator& animator) {
    t += OwnPhase(animator);
    parts[Body].scale = Squash(0.025f * Wave(2 * t));
    parts[Body].degrees = {-8, 10 * Wave(t), 0};
    parts[LeftLeg].degrees.z = -6;
    parts[RightLeg].degrees.z = 6;
}

void PoseRun(std::span<PartPose> parts, float t, const Animator& animator) {
    const float stride = Wave(t + OwnPhase(animator));
    const float turn = animator.GetFloat("Turn");
    // The absolute value lifts the hips twice in a cycle, when the legs are furthest apart, and
    // lowers them as the legs pass each other.
    parts[Hips].offset.y = 0.07f * std::abs(stride);
    parts[Hips].degrees = {0, 14 * turn, -16 * turn};
    parts[Body].degrees = {5, 5 * stride, 3 * stride};
    // The legs swing in opposition about a common 12 degrees: at a stride of 1 they are at 62 and
    // -38.
    parts[LeftLeg].degrees.x = 12 + 50 * stride;
    parts[RightLeg].degrees.x = 12 - 50 * stride;
}

const AnimationGraph& SoldierGraph() {
    using When = AnimationTransition::When;
    // The names tie things together: the transitions refer to the states by name, and "Turn" must
    // be declared here for PoseRun to read it. A start to run is immediate; a stop uses the
    // default blend.
    static const AnimationGraph graph{
        .states = {{.name = "Idle", .seconds = 3, .loops = true, .pose = PoseIdle},
                   {.name = "Run", .seconds = 0.5f, .loops = true, .pose = PoseRun}},
        .transitions = {{.from = "Idle", .to = "Run", .when = When::BoolIsTrue, .parameter = "Run", .blendSeconds = 0},
                        {.from = "Run", .to = "Idle", .when = When::BoolIsFalse, .parameter = "Run"}},
        .floats = {"Turn"},
    };
    return graph;
}

}  // namespace

SoldierModel AddSoldierModel(Node& soldier) {
    Rig rig(soldier, SoldierGraph());
    Node& hips = rig.AddJoint(soldier, "Hips", {0, kHipHeight, 0});
    Node& body = rig.AddJoint(hips, "Body", kZero, MeshOf<AddBody>());
    rig.AddJoint(hips, "LeftLeg", {-kHipOffset, 0, 0}, MeshOf<AddLeg>());
    rig.AddJoint(hips, "RightLeg", {kHipOffset, 0, 0}, MeshOf<AddLeg>());
    soldier.Add<BlobShadow>(Vec2{0.38f});
    // A child of the body, so the weapon sways with it. At rest the grip is 0.4 + 0.3 = 0.7 above
    // the ground, the same as kMuzzleHeight.
    Node& weapon = body.AddChild("Weapon", kGrip);
    weapon.SetLocalRotation(Euler({-kWeaponRaise, 0, 0}));
    return {
        .animator = rig.GetAnimator(),
        .weapon = rig.Attach(weapon, nullptr),
        .muzzle = soldier.AddChild("Muzzle", {kGrip.x, SoldierModel::kMuzzleHeight, 0.8f}),
    };
}
