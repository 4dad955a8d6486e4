/*
 * Exercises finished character models rather than their parts: triangle cost, fading, attack
 * timing and the squad's pulse. Two helpers walk a node tree, one gathering renderers and the
 * other summing their mesh indices, and the first two tests judge models by what those return. The
 * animation tests set triggers, let game time run and then read counters or transforms.
 */
#include "content/models/EnemyModel.h"
#include "content/models/SoldierModel.h"
#include "content/models/SquadModel.h"
#include "content/models/WeaponModels.h"
#include "content/models/monsters/MonsterModel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Node.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

using Models = WorldTest;

// Depth first, with the node's own renderer ahead of its children's. The pointers are borrowed, so
// they last no longer than the nodes.
std::vector<const MeshRenderer*> RenderersUnder(const Node& node) {
    std::vector<const MeshRenderer*> found;
    if (const auto* renderer = node.Get<MeshRenderer>()) found.push_back(renderer);
    for (const Node* child : node.Children()) std::ranges::copy(RenderersUnder(*child), std::back_inserter(found));
    return found;
}

// Dereferences the mesh of each renderer found, so a renderer without one must not reach it.
std::size_t TrianglesUnder(const Node& node) {
    std::size_t indices = 0;
    for (const MeshRenderer* renderer : RenderersUnder(node)) indices += renderer->mesh->indices.size();
    return indices / 3;
}

TEST_F(Models, CrowdsKeepToTheirTriangleBudget) {
    constexpr std::size_t kBudget = 120;
    Node& soldier = Node::Create("Soldier");
    const SoldierModel model = AddSoldierModel(soldier);
    for (const char* weapon : {"Pistol", "Carbine", "Shotgun", "Rifle", "Minigun", "Launcher", "Plasma"}) {
        model.weapon.mesh = FindWeaponMesh(weapon);
        // An unknown name stops the test here, before a null mesh could be counted.
        ASSERT_TRUE(model.weapon.mesh) << weapon;
        EXPECT_LE(TrianglesUnder(soldier), kBudget) << weapon;
    }
    for (const Skin& skin : AddEnemyModel(Node::Create("Enemy")).skins) {
        EXPECT_LE(TrianglesUnder(skin.node), kBudget) << skin.node.Name();
    }
}

TEST_F(Models, AWholeSkinFadesWithItsRendererAndLeavesItsCopiesAlone) {
    const Skin skin = AddEnemyModel(Node::Create("Enemy")).skins[0];
    // Copied before the fade is set, so a faded copy would mean that the two share state.
    const Node& copy = skin.node.Instantiate();
    skin.renderer.SetMaterial({.fade = 0.5f});

    // With a single renderer the loop below would prove nothing about the other parts.
    ASSERT_GT(RenderersUnder(skin.node).size(), 1u);
    for (const MeshRenderer* part : RenderersUnder(skin.node)) EXPECT_EQ(part->DrawnMaterial().fade, 0.5f);
    for (const MeshRenderer* part : RenderersUnder(copy)) EXPECT_EQ(part->DrawnMaterial().fade, 1);
}

TEST_F(Models, EachAttackLandsOneBlowAfterItsWindUpAndADeadMonsterLandsNone) {
    const Skin skin = AddMonsterModel(Node::Create("Monster")).skins[0];
    skin.node.SetActive(true);
    int blows = 0;
    skin.animator.On(MonsterModel::kAttackHitEvent).Add(skin.node, [&] { ++blows; });

    for (int style = 0; style < 3; ++style) {
        skin.animator.SetFloat("AttackStyle", float(style));
        skin.animator.SetTrigger("Attack");
        game.Wait(0.4);
        // Posing between steps must not land the blow early, so the count is read after it.
        Animator::PoseForDrawing();
        EXPECT_EQ(blows, style);
        // The blow falls between 0.4 and 0.8 seconds after the trigger: for style 1 the count goes
        // from 1 to 2.
        game.Wait(0.4);
        EXPECT_EQ(blows, style + 1);
    }

    skin.animator.SetTrigger("Attack");
    // Both triggers are set before time moves on, so death has to win over an attack already asked
    // for.
    skin.animator.SetTrigger("Die");
    game.Wait(3);
    EXPECT_EQ(blows, 3);
    EXPECT_EQ(skin.animator.CurrentState(), "Die");
}

TEST_F(Models, TheSquadsPulseLeavesItsSteeringAlone) {
    Node& squad = Node::Create("Squad");
    AddSquadModel(squad).animator.SetTrigger("Scale");
    // Moved after the pulse is triggered, so an animation that also wrote the position would undo
    // this.
    squad.SetPosition({2, 0, 0});
    game.Wait(0.1);
    EXPECT_GT(squad.LocalScale().x, 1.1f);
    game.Wait(1);
    EXPECT_EQ(squad.LocalScale(), kOne);
    EXPECT_EQ(squad.Position(), Vec3(2, 0, 0));
}

}  // namespace
