/*
 * Builds the obstacles that a squad shoots at: three barrels that roll, a tower of crates and a
 * crate that carries a prize. Each public function passes a mesh, a size and debris colours to
 * AddObstacle, which makes the parts common to all, and the barrels and the prize crate then add
 * their own. Whatever must vanish at the break hangs under the prop, while the break effect and
 * the prize hang on the obstacle itself and outlast it. Meshes and animation graphs are shared
 * between obstacles; nodes and animators belong to one.
 */
#include "content/models/ObstacleModels.h"

#include "content/animation/PoseCurves.h"
#include "content/animation/StockGraphs.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Particles.h"
#include "content/models/kit/Readouts.h"
#include "content/models/kit/Rig.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace ModelColors;

constexpr Color kOilTeal = Color::Hex(0x17B8B0);
constexpr Color kHazardYellow = Color::Hex(0xFFC21E);
constexpr Color kStave = Color::Hex(0xC07C3C);
constexpr Color kPrizePurple = Color::Hex(0x9450F0);

constexpr float kBarrelRadius = 0.85f;
constexpr int kBarrelSides = 10;
constexpr Vec3 kBarrelSize{2, 2 * kBarrelRadius, 2 * kBarrelRadius};
constexpr Vec3 kTowerSize{2.4f, 3.9f, 2};
constexpr Vec3 kPrizeCrateSize{2.2f, 1.8f, 2};
constexpr float kPrizeAboveCrate = 1.2f;
constexpr float kLabelSize = 1.35f;

// --- Meshes

// `half` runs from the middle of a barrel, which lies along x, to its lid.
void AddBarrel(MeshBuilder& m, std::initializer_list<MeshBuilder::Ring> half) {
    // Only the half towards +x is described and the mirror adds the other. The cap in the middle
    // is left out because it would lie inside the barrel.
    m.BothSides([&] { m.Lathe(kZero, kRight, half, kBarrelSides, Omit::Bottom); });
}

void AddDrum(MeshBuilder& m, Color paint, Color band, Color stripe) {
    constexpr float kShell = kBarrelRadius - 0.07f;
    // The two rings where the radius swells from 0.78 to 0.85 form a rib and the rim. The last
    // ring steps back from 1 to 0.94, which sinks the lid below the rim.
    AddBarrel(m, {{0, kShell, paint},
                  {0.42f, kShell, paint},
                  {0.48f, kBarrelRadius, paint},
                  {0.54f, kShell, paint},
                  {0.86f, kShell, band, stripe},
                  {0.88f, kBarrelRadius, kSteel},
                  {1, kBarrelRadius, kSteel},
                  {0.94f, kShell - 0.05f, kGunmetal}});
}

void AddOilDrum(MeshBuilder& m) { AddDrum(m, kOilTeal, kOilTeal, kWhite); }
void AddHazardDrum(MeshBuilder& m) { AddDrum(m, kHazardYellow, kHazardYellow, kInk); }

void AddWoodenBarrel(MeshBuilder& m) {
    // Two rings at the same distance make a sharp step: at 0.5 the radius jumps from 0.81 to 0.85,
    // where the hoop begins, and at 0.68 it drops back to the staves.
    AddBarrel(m, {{0, kBarrelRadius + 0.03f, kWood},
                  {0.5f, 0.81f, kWood, kStave},
                  {0.5f, 0.85f, kGunmetal},
                  {0.68f, 0.79f, kGunmetal},
                  {0.68f, 0.75f, kGunmetal},
                  {1, 0.62f, kWood, kStave},
                  {0.92f, 0.54f, kDarkWood}});
}

// A box of planks in a frame, standing on the origin.
void AddCrate(MeshBuilder& m, Vec3 size, Color planks, Color frame, bool braced) {
    constexpr int kPlanks = 4;
    // The frame's thickness follows the height: a crate 1.7 high gets bars of 0.22. `corner` is
    // the middle of a corner bar, so the bars end flush with `size`.
    const float bar = 0.13f * size.y;
    const Vec3 corner = (size - bar) / 2.0f;
    m.With({.position = kUp * size.y / 2.0f}, [&] {
        // The planks are smaller than the frame by a quarter of a bar on each side, which lets the
        // frame stand out.
        const Vec3 inner = size - bar / 2;
        for (int i = 0; i < kPlanks; ++i) {
            const Color color = i % 2 == 0 ? planks : Lerp(planks, kInk, 0.1f);
            // Planks touch, so the sides between them are left out. The first keeps its left side
            // and the last its right one.
            const Omit neighbours = (i > 0 ? Omit::Left : Omit::None) | (i < kPlanks - 1 ? Omit::Right : Omit::None);
            m.Box({inner.x * ((float(i) + 0.5f) / kPlanks - 0.5f), 0, 0}, {inner.x / kPlanks, inner.y, inner.z}, color,
                  neighbours | Omit::Bottom | Omit::Front);
        }
        for (const float side : {-1.0f, 1.0f}) {
            // Posts run the full height, and the bars between them are shortened by two
            // thicknesses so that they meet without overlapping; hence their open ends.
            m.Box({0, side * corner.y, -corner.z}, {size.x - 2 * bar, bar, bar}, frame, Omit::Left | Omit::Right);
            m.BothSides([&] {
                m.Box({corner.x, 0, side * corner.z}, {bar, size.y, bar}, frame, Omit::Bottom);
                m.Box({corner.x, side * corner.y, 0}, {bar, bar, size.z - 2 * bar}, frame, Omit::Back | Omit::Front);
            });
        }
        // The far side has this upper bar but no lower one, and the planks have no face there
        // either: it is the side turned away from the label.
        m.Box({0, corner.y, corner.z}, {size.x - 2 * bar, bar, bar}, frame, Omit::Left | Omit::Right);
        // The brace crosses the near side from the lower left to the upper right. Being thinner
        // than the bars, it stays behind their surface instead of flickering in it.
        if (braced) m.Beam(-corner, {corner.x, corner.y, -corner.z}, bar * 0.9f, frame, Omit::Ends);
    });
}

void AddCrateTower(MeshBuilder& m) {
    AddCrate(m, {kTowerSize.x, 1.7f, kTowerSize.z}, kWood, kDarkWood, false);
    // Each crate stands on the one below: 1.7, then 1.7 + 1.25 = 2.95, and the top ends at 2.95 +
    // 0.95 = 3.9, the height in kTowerSize. All of these change together.
    m.With({.position = {-0.12f, 1.7f, 0.05f}, .rotation = Euler({0, 10, 0})}, [&] {
        AddCrate(m, {1.7f, 1.25f, 1.5f}, kWood, kDarkWood, true);
    });
    m.With({.position = {0.1f, 2.95f, 0.05f}, .rotation = Euler({0, -16, 0})}, [&] {
        AddCrate(m, {1.1f, 0.95f, 1.05f}, kWood, kDarkWood, true);
    });
}

void AddPrizeCrate(MeshBuilder& m) { AddCrate(m, kPrizeCrateSize, kPrizePurple, kGold, false); }

// White, for its burst to colour.
void AddShard(MeshBuilder& m) { m.TaperedBox({0, -0.5f, 0}, {0.45f, 0.14f}, {0.08f, 0.5f, 0}, {0.3f, 0.14f}, kWhite); }

// --- The break

constexpr ParticleEffect kBreakFlash{
    .shape = ParticleEffect::Shape::Star,
    .count = 1,
    .lifetime = {0.12f, 0.12f},
    .speed = {0, 0},
    .size = {4.5f, 4.5f},
    .endScale = 0.3f,
};
constexpr ParticleEffect kBreakSmoke{
    .count = 9,
    .lifetime = {0.35f, 0.6f},
    .startRadii = {0.8f, 0.6f, 0.5f},
    .speed = {2, 5},
    .drag = 5,
    .gravity = -3,
    .size = {1, 1.6f},
    .endScale = 0.3f,
};
constexpr ParticleEffect kPrizeTwinkle{
    .shape = ParticleEffect::Shape::Star,
    .count = 14,
    .lifetime = {0.5f, 0.75f},
    .spreadDegrees = 80,
    .speed = {6, 11},
    .drag = 3,
    .size = {0.6f, 1},
    .spinDegreesPerSecond = {-240, 240},
};

// Gone before the obstacle returns to its pool.
const ParticleEffect& Debris() {
    // Built at the first call, since it needs the address of a mesh, and static because a
    // reference to it is returned.
    static const ParticleEffect effect{
        .shape = ParticleEffect::Shape::Solid,
        .mesh = &MeshOf<AddShard>(),
        .count = 14,
        .lifetime = {0.6f, 0.78f},
        .startRadii = {0.9f, 0.6f, 0.6f},
        .spreadDegrees = 65,
        .speed = {6, 11},
        .gravity = 26,
        .size = {0.7f, 1.3f},
        .endScale = 0.35f,
        .spinDegreesPerSecond = {300, 800},
    };
    return effect;
}

// A tall obstacle bursts at each storey.
Node& AddBreakEffect(Node& obstacle, float height, Color first, Color second) {
    constexpr float kStorey = 1.8f;
    constexpr Vec3 kFlashPosition{0, 1.5f, -1.2f};
    Node& effect = obstacle.AddChild("BreakEffect");
    // Switched off before the bursts are added, so that nothing plays while the obstacle is being
    // built.
    effect.SetActive(false);
    // Bursts start in the middle of a storey. The tower, 3.9 high, gets them at 0.9 and 2.7; a
    // barrel of 1.7 or the prize crate of 1.8 gets only the one at 0.9.
    for (float y = kStorey / 2; y < height; y += kStorey) {
        AddBurst(effect, "Smoke", kUp * y, kBreakSmoke, kBone);
        AddBurst(effect, "Debris", kUp * y, Debris(), first, second);
    }
    AddBurst(effect, "Flash", kFlashPosition, kBreakFlash);
    return effect;
}

// --- Assembly

void PosePulse(std::span<PartPose> parts, float t, const Animator&) { parts[0].scale = Squash(0.11f * Wobble(t)); }

struct Look {
    const Mesh& mesh;
    // The renderer keeps to the mesh by its address, so the mesh must outlive the obstacle; those
    // from MeshOf are passed here.
    Vec3 size;
    // Of the mesh's origin.
    float pivotHeight;
    // One colour pair for the shards, which are white themselves.
    Color debris, otherDebris;
};

// Nests the nodes so that movements do not disturb each other: the prop holds the shadow and the
// pulsed joint, and that joint holds the label and the model. The pulse therefore squashes about
// the ground and takes the label along, but leaves the shadow alone.
ObstacleModel AddObstacle(Node& obstacle, const Look& look) {
    static const AnimationGraph pulse = PulseGraph(0.24f, PosePulse);
    Node& prop = obstacle.AddChild("Prop");
    prop.Add<BlobShadow>(Vec2{look.size.x, look.size.z} * 0.8f);
    Rig rig(prop, pulse);
    Node& pulsed = rig.AddJoint(prop, "Pulsed", kZero);
    Node& label = pulsed.AddChild("Label", {0, 0.95f, -look.size.z / 2 - 0.1f});
    return {
        .size = look.size,
        .prop = prop,
        .renderer = pulsed.AddChild("Model", kUp * look.pivotHeight).Add<MeshRenderer>(&look.mesh),
        .label = AddNumberLabel(label, kLabelSize, look.size.x),
        .breakEffect = AddBreakEffect(obstacle, look.size.y, look.debris, look.otherDebris),
        .pulse = rig.GetAnimator(),
    };
}

// The node is the only part of its own animator, so the spin runs independently of the pulse.
Animator& AddSpin(Node& node, const AnimationGraph& graph) {
    Animator& animator = node.Add<Animator>(graph);
    animator.AddPart(node);
    return animator;
}

ObstacleModel AddRollingBarrel(Node& obstacle, const Mesh& mesh, Color debris, Color otherDebris) {
    static const AnimationGraph roll = SpinGraph(-kRight, 1.3f);
    // A barrel's mesh is centred on its axis, so its pivot is raised by the radius to rest on the
    // ground. Crates stand on their origin and pass 0.
    ObstacleModel model = AddObstacle(obstacle, {mesh, kBarrelSize, kBarrelRadius, debris, otherDebris});
    // The spin goes on the model's node, below the pulsed joint. On the joint itself it would
    // fight the pulse and turn the label over.
    model.roll = &AddSpin(model.renderer.GetNode(), roll);
    return model;
}

}  // namespace

ObstacleModel AddOilDrumModel(Node& obstacle) {
    return AddRollingBarrel(obstacle, MeshOf<AddOilDrum>(), kOilTeal, kSteel);
}

ObstacleModel AddHazardDrumModel(Node& obstacle) {
    return AddRollingBarrel(obstacle, MeshOf<AddHazardDrum>(), kHazardYellow, kDarkGold);
}

ObstacleModel AddWoodenBarrelModel(Node& obstacle) {
    return AddRollingBarrel(obstacle, MeshOf<AddWoodenBarrel>(), kWood, kDarkWood);
}

ObstacleModel AddCrateTowerModel(Node& obstacle) {
    return AddObstacle(obstacle, {MeshOf<AddCrateTower>(), kTowerSize, 0, kWood, kDarkWood});
}

ObstacleModel AddPrizeCrateModel(Node& obstacle) {
    static const AnimationGraph turn = SpinGraph(kUp, 3);
    ObstacleModel model =
        AddObstacle(obstacle, {MeshOf<AddPrizeCrate>(), kPrizeCrateSize, 0, kPrizePurple, kPrizePurple});
    // 1.8 + 1.2 = 3 above the ground.
    const Vec3 prizePosition = kUp * (kPrizeCrateSize.y + kPrizeAboveCrate);
    // Joins the common effect, which is still inactive, and so plays with the rest of the break.
    AddBurst(model.breakEffect, "Twinkle", kUp * kPrizeCrateSize.y, kPrizeTwinkle, kGold);
    // A child of the obstacle and not of the prop, so the prize stays when the prop is hidden.
    model.holder = &obstacle.AddChild("Holder", prizePosition);
    AddSpin(*model.holder, turn);
    return model;
}
