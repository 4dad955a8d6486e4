/*
 * Builds three enemy skins, each with its own body mesh but with the same legs, joints and
 * animation graph, and one health bar that serves them all. The pose functions write to joints by
 * index, so the order in which AddSkin adds them is part of the contract. All the skins begin
 * inactive; the game shows one and drives it through the graph's triggers.
 */
#include "content/models/EnemyModel.h"

#include "content/animation/PoseCurves.h"
#include "content/models/kit/MeshBuilder.h"
#include "content/models/kit/ModelColors.h"
#include "content/models/kit/Readouts.h"
#include "content/models/kit/Rig.h"
#include "platform/animation/AnimationGraph.h"
#include "platform/core/Node.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"

// Enemies face the camera, so the triangles go to their fronts.
namespace {

using namespace ModelColors;

constexpr Color kBrightRed = Color::Hex(0xFF5A4A);
constexpr Color kCrimson = Color::Hex(0xD01834);
constexpr Color kMaroon = Color::Hex(0x7C1428);
constexpr Color kIron = Color::Hex(0x44384C);

constexpr float kHipHeight = 0.38f;
constexpr float kHipOffset = 0.12f;
// Clears the tallest skin: the Brute's horns end at (0.38 + 1.04) * 1.32, or about 1.87.
constexpr float kBarHeight = 1.95f;
constexpr Vec2 kBarSize{0.9f, 0.16f};
constexpr Omit kUnseen = Omit::Bottom | Omit::Back;

// The indices follow the order of the AddJoint calls in AddSkin. Changing one without the other
// would make the poses turn the wrong parts.
enum Joint { Hips, Body, LeftLeg, RightLeg };

void AddLeg(MeshBuilder& m) {
    // The origin is at the hip, so turning the joint swings the leg from there, and the foot
    // reaches down exactly kHipHeight to the ground. The top ends inside the torso, so its face
    // can be left out.
    m.TaperedBox({0, -kHipHeight, 0.04f}, {0.19f, 0.28f}, {0, 0.04f, 0}, {0.18f, 0.18f}, kMaroon,
                 Omit::Top | Omit::Back);
}

void AddTorsoAndArms(MeshBuilder& m, float shoulders, Color color) {
    m.TaperedBox({0, -0.03f, 0}, {0.42f, 0.26f}, {0, 0.38f, 0}, {shoulders, 0.3f}, color, kUnseen);
    m.BothSides([&] {
        // The arms start at the edge of the shoulders and end 0.12 further out. The weapons are
        // placed by hand to meet them: the Grunt's hand is at x 0.25 + 0.12 = 0.37, where his club
        // begins. A change of shoulder width must move the weapon too.
        m.Cylinder({shoulders / 2, 0.33f, -0.02f}, {shoulders / 2 + 0.12f, 0.1f, 0.2f}, 0.11f, 3, color);
    });
}

// Slanted, for a scowl.
void AddEyes(MeshBuilder& m, float y, float z, Color color) {
    m.BothSides([&] {
        // The outer corner rises 0.06 above y and the inner one only 0.01, which makes the slant.
        // The given z must lie in front of the face, or the eyes vanish into it.
        m.Quad({0.15f, y - 0.05f, z}, {0.15f, y + 0.06f, z}, {0.04f, y + 0.01f, z}, {0.04f, y - 0.05f, z}, color);
    });
}

// A cap and a club.
void AddGrunt(MeshBuilder& m) {
    AddTorsoAndArms(m, 0.5f, kEnemyRed);
    // Neither end can be seen: the bottom at 0.38 meets the torso, and the top at 0.68 is under
    // the cap, whose rim is at 0.66.
    m.Box({0, 0.53f, 0.02f}, {0.4f, 0.3f, 0.34f}, kFlesh, Omit::Ends | Omit::Back);
    AddEyes(m, 0.53f, 0.2f, kInk);
    m.Lathe({0, 0.66f, -0.02f}, kUp, {{0, 0.29f, kEnemyRed}, {0.16f, 0.23f, kEnemyRed}, {0.27f, 0, kBrightRed}}, 7,
            Omit::Bottom);
    m.Cone({0.37f, 0.02f, 0.2f}, {0.46f, 0.62f, 0.36f}, 0.04f, 0.11f, 4, kDarkWood, Omit::Bottom);
}

// A crested helmet, a shield and a sword.
void AddGuard(MeshBuilder& m) {
    AddTorsoAndArms(m, 0.56f, kCrimson);
    m.Lathe({0, 0.38f, 0.02f}, kUp, {{0, 0.26f, kSteel}, {0.34f, 0.28f, kSteel}, {0.5f, 0, kSteel}}, 6, Omit::Bottom);
    m.Wall({0, 0.58f, 0.27f}, {0.3f, 0.1f}, 1, kInk);
    m.TaperedBox({0, 0.76f, 0.02f}, {0.1f, 0.36f}, {0, 1.04f, -0.02f}, {0.16f, 0.5f}, kEnemyRed, kUnseen);
    m.Lathe({-0.27f, 0.14f, 0.24f}, kForward, {{0, 0.32f, kEnemyRed}, {0.07f, 0.11f, kEnemyRed}, {0.14f, 0, kGold}}, 6,
            Omit::Bottom);
    m.Cone({0.4f, 0.08f, 0.22f}, {0.5f, 0.9f, 0.36f}, 0.09f, 0, 3, kBone, Omit::Bottom);
}

// Horns, shoulder plates and an axe.
void AddBrute(MeshBuilder& m) {
    AddTorsoAndArms(m, 0.66f, kCrimson);
    m.TaperedBox({0, 0.36f, 0.05f}, {0.44f, 0.38f}, {0, 0.78f, 0.03f}, {0.36f, 0.32f}, kIron, kUnseen);
    AddEyes(m, 0.58f, 0.24f, kGold);
    m.BothSides([&] {
        // A horn is two cones, one going outward and one going up to a point. The second starts a
        // little inside the first, so no gap opens at the bend.
        m.Cone({0.16f, 0.66f, 0.04f}, {0.36f, 0.76f, 0.04f}, 0.1f, 0.08f, 3, kBone, Omit::Ends);
        m.Cone({0.33f, 0.72f, 0.04f}, {0.38f, 1.04f, 0.06f}, 0.08f, 0, 3, kBone, Omit::Ends);
        m.TaperedBox({0.38f, 0.26f, 0}, {0.34f, 0.4f}, {0.34f, 0.48f, 0}, {0.2f, 0.26f}, kEnemyRed, kUnseen);
    });
    m.Cylinder({0.44f, -0.1f, 0.2f}, {0.52f, 0.6f, 0.42f}, 0.045f, 3, kDarkWood, Omit::Ends);
    m.Quad({0.78f, 0.22f, 0.4f}, {0.82f, 0.7f, 0.44f}, {0.5f, 0.55f, 0.46f}, {0.48f, 0.38f, 0.42f}, kSteel);
}

void PoseIdle(std::span<PartPose> parts, float t, const Animator&) {
    // Two breaths to one sway. Both waves run a whole number of times, so the end of the loop
    // meets its start.
    parts[Body].scale = Squash(0.035f * Wave(2 * t));
    parts[Body].degrees.y = 8 * Wave(t);
}

void PoseWalk(std::span<PartPose> parts, float t, const Animator&) {
    const float stride = Wave(t);
    // The absolute value lifts the hips twice in a cycle, once for the swing of each leg.
    parts[Hips].offset.y = 0.08f * std::abs(stride);
    parts[Body].degrees = {0, 14 * stride, 5 * stride};
    parts[LeftLeg].degrees.x = 45 * stride;
    parts[RightLeg].degrees.x = -45 * stride;
}

void PoseHit(std::span<PartPose> parts, float t, const Animator& animator) {
    // The flinch is laid over the walk, so this must come first: it sets the body's angles whole
    // and would wipe out the lean. Half of t over 0.3 seconds is half a cycle, the same pace as
    // the walk's full cycle in 0.6.
    PoseWalk(parts, t / 2, animator);
    parts[Hips].offset.z = -0.25f * Wobble(t);
    parts[Body].degrees.x = -30 * Wobble(t);
    parts[Body].scale = Squash(0.15f * Wobble(t));
}

// The game throws the skin backward; this turns it over in the air and lays it on its back.
void PoseDie(std::span<PartPose> parts, float t, const Animator&) {
    // Three kicks that fade to nothing by the end.
    const float flail = Wave(3 * t) * (1 - t);
    // The ramp begins before 0, so the fall is already under way in the first frame; he is flat by
    // 0.55.
    parts[Hips].degrees.x = -90 * Ramp(t, -0.2f, 0.55f);
    // Brings the hips down to 0.38 - 0.2 = 0.18, about where a body lying on its back rests on the
    // ground.
    parts[Hips].offset.y = -0.2f * Ramp(t, 0.3f, 0.55f);
    // Shrinks the whole figure away in the last quarter, since every other joint hangs from the
    // hips.
    parts[Hips].scale = Vec3{1 - Ramp(t, 0.75f, 1)};
    parts[LeftLeg].degrees = {-25 + 50 * flail, 0, -22};
    parts[RightLeg].degrees = {-25 - 50 * flail, 0, 22};
}

const AnimationGraph& EnemyGraph() {
    constexpr auto kTriggered = AnimationTransition::When::Triggered;
    // "Die" and "Idle" name no state to leave, so they apply from whichever is playing. "Hit" is
    // taken only from the walk or from another hit, which it restarts, so an idle or dying enemy
    // does not flinch. Nothing here leads from "Idle" to "Walk": the game must start the walk by
    // its state's name. "Die" is left only by a trigger.
    static const AnimationGraph graph{
        .states = {{.name = "Idle", .seconds = 2, .loops = true, .pose = PoseIdle},
                   {.name = "Walk", .seconds = 0.6f, .loops = true, .pose = PoseWalk},
                   {.name = "Hit", .seconds = 0.3f, .pose = PoseHit},
                   {.name = "Die", .seconds = 1, .pose = PoseDie}},
        .transitions = {{.to = "Die", .when = kTriggered, .parameter = "Die", .blendSeconds = 0.05f},
                        {.to = "Idle", .when = kTriggered, .parameter = "Idle", .blendSeconds = 0},
                        {.from = "Walk", .to = "Hit", .when = kTriggered, .parameter = "Hit", .blendSeconds = 0.03f},
                        {.from = "Hit", .to = "Hit", .when = kTriggered, .parameter = "Hit", .blendSeconds = 0.03f},
                        {.from = "Hit", .to = "Walk"}},
    };
    return graph;
}

Skin AddSkin(Node& enemy, std::string name, const Mesh& body, float scale) {
    Node& skin = enemy.AddChild(std::move(name));
    skin.SetActive(false);

    // The scale has a node of its own, which leaves the skin's transform free for the game and
    // lets the joints and poses work in unscaled sizes. It scales about the ground, so the feet
    // stay on it.
    Node& figure = skin.AddChild("Figure");
    figure.SetLocalScale(Vec3{scale});

    Rig rig(skin, EnemyGraph());
    Node& hips = rig.AddJoint(figure, "Hips", {0, kHipHeight, 0});
    rig.AddJoint(hips, "Body", kZero, body);
    rig.AddJoint(hips, "LeftLeg", {-kHipOffset, 0, 0}, MeshOf<AddLeg>());
    rig.AddJoint(hips, "RightLeg", {kHipOffset, 0, 0}, MeshOf<AddLeg>());
    // The shadow rides on the hips, so it goes along with the body as the poses move it.
    hips.Add<BlobShadow>(Vec2{0.5f}).caster = rig.AsSkin().renderer;
    return rig.AsSkin();
}

}  // namespace

EnemyModel AddEnemyModel(Node& enemy) {
    // A child of the enemy and not of a skin, so it stays when the game changes skins.
    Node& healthBar = enemy.AddChild("HealthBar", {0, kBarHeight, 0});
    return {
        .skins = {AddSkin(enemy, "Grunt", MeshOf<AddGrunt>(), 1.1f), AddSkin(enemy, "Guard", MeshOf<AddGuard>(), 1.18f),
                  AddSkin(enemy, "Brute", MeshOf<AddBrute>(), 1.32f)},
        .healthBar = healthBar,
        .fill = AddHealthBar(healthBar, kBarSize),
    };
}
