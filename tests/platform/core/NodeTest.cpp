/*
 * Checks the life of nodes and components: creation, activation, start, destruction, copying, and
 * the transforms that children inherit. Destroy only dooms a node; its tree is disabled and
 * destroyed at the end of the frame, and until its turn comes a part can still be moved out and
 * live on. The probes note their callbacks in a shared journal, which Happened returns and
 * empties.
 */
#include "platform/core/Event.h"
#include "platform/core/Scenes.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Nodes = ProbeTest;

// Holds one field for each case a copy has to treat: references into and out of the tree, a list
// of them, an event, and a value that is left behind.
struct Wired final : Component {
    Ref<Node> inside, outside;
    std::vector<Ref<Probe>> probes;
    Event<> rung;
    Uncopied<int> own;
};

TEST_F(Nodes, ARefReadsAsEmptyFromTheDestructionPointOnEvenWhenItsSlotIsReused) {
    Node& parent = Node::Create("parent");
    const Ref<Probe> child = AddProbe("child", &parent);
    parent.Destroy();
    EXPECT_TRUE(child);

    game.Step();
    // New components may take the freed slot, and the old Ref must not come to point at them.
    for (int i = 0; i < 8; ++i) AddProbe("new");
    EXPECT_FALSE(child);
    EXPECT_THAT(Happened(), testing::Not(testing::Contains("child:start")));
}

TEST_F(Nodes, ComponentsAreCreatedOnFirstActivationAndStartOnceInExecutionOrder) {
    Node& root = Node::Create("root");
    root.SetActive(false);
    AddProbe("a", &root);
    // Execution order decides who starts first, not who is created first. The disabled probe is
    // created with the others but neither enabled nor started.
    AddProbe("b", &root).executionOrder = -1;
    AddProbe("off", &root).SetEnabled(false);
    game.Step();
    EXPECT_THAT(Happened(), IsEmpty());

    root.SetActive(true);
    game.Step();
    EXPECT_THAT(Happened(),
                ElementsAre("a:create", "a:enable", "b:create", "b:enable", "off:create", "b:start", "a:start"));
    root.SetActive(false);
    root.SetActive(true);
    game.Step();
    EXPECT_THAT(Happened(), ElementsAre("a:disable", "b:disable", "a:enable", "b:enable"));
}

TEST_F(Nodes, ACallbackMayUndoTheActivationThatCalledIt) {
    Node& root = Node::Create("root");
    root.SetActive(false);
    // a switches the root off from within its own activation, so b is not even created.
    AddProbe("a", &root).during["enable"] = [&] { root.SetActive(false); };
    AddProbe("b", &root);
    root.SetActive(true);
    game.Step();
    EXPECT_THAT(Happened(true), ElementsAre("a:create", "a:enable", "a:disable"));
}

TEST_F(Nodes, WhatIsMovedOutOfADoomedNodeBeforeItsTurnLivesOnAndStarts) {
    Node& root = Node::Create("root");
    Probe& first = AddProbe("first", &root);
    const Ref<Probe> rescued = AddProbe("rescued", &root);
    const Ref<Probe> tooLate = first;
    // The whole tree is disabled first and then destroyed one by one. rescued has not had its turn
    // and is enabled again once moved out; first is already being destroyed, so moving it changes
    // nothing.
    first.during["destroy"] = [&] {
        rescued->GetNode().SetParent(nullptr);
        tooLate->GetNode().SetParent(nullptr);
    };
    root.Destroy();
    Happened();
    game.Wait(1);

    EXPECT_FALSE(tooLate);
    EXPECT_THAT(Happened(),
                ElementsAre("first:disable", "rescued:disable", "first:destroy", "rescued:enable", "rescued:start"));
}

TEST_F(Nodes, AComponentStartsIfItsDoomedParentLetsItGoInTheSameFrame) {
    Node& root = Node::Create("root");
    Probe& child = AddProbe("child", &root);
    // Starts come before updates and pass over doomed components, so this one has to be made up
    // for once the child is free.
    AddProbe("rescuer").during["update"] = [&] { child.GetNode().SetParent(nullptr); };
    root.Destroy();
    game.Wait(1);
    EXPECT_THAT(Happened(), testing::Contains("child:start"));
}

TEST_F(Nodes, ACopyPointsIntoItselfAndKeepsWhatLiesOutside) {
    Node& outside = Node::Create("outside");
    for (Node* original : {&Node::CreateTemplate("template"), &Node::Create("live")}) {
        auto& wired = original->Add<Wired>();
        Probe& probe = AddProbe("child", original);
        wired.inside = probe.GetNode();
        wired.outside = outside;
        wired.probes = {probe};
        wired.own.value = 5;
        wired.rung.Bind(probe, &Probe::Ring);
        // What a lambda captured cannot be redirected to the copy, so this listener is not carried
        // over. The bound method is, which leaves a single ring.
        wired.rung.Add(probe, [&] { probe.Knock(); });

        Wired& copy = Instantiate(wired);
        Node& child = *copy.GetNode().FirstChild();
        child.SetName("copy");
        EXPECT_EQ(copy.inside.Get(), &child);
        EXPECT_EQ(copy.probes[0].Get(), child.Get<Probe>());
        EXPECT_EQ(copy.outside.Get(), &outside);
        EXPECT_EQ(copy.own.value, 0);
        EXPECT_EQ(wired.inside.Get(), &probe.GetNode());
        EXPECT_TRUE(child.ActiveInHierarchy());

        Happened();
        copy.rung.Raise();
        EXPECT_THAT(Happened(), ElementsAre("copy:ring"));
    }
}

TEST_F(Nodes, ADescendantFollowsEveryMoveWhetherOrNotItWasReadInBetween) {
    Node& first = Node::Create("First");
    Node& second = Node::Create("Second");
    Node& arm = first.AddChild("Arm", kUp);
    const Node& hand = arm.AddChild("Hand", kUp);
    EXPECT_EQ(hand.Position(), Vec3(0, 2, 0));

    first.SetPosition({1, 0, 0});
    // Only Arm is read here, so the next move meets Arm read and Hand unread since the first move;
    // both must follow.
    EXPECT_EQ(arm.Position(), Vec3(1, 1, 0));
    first.SetPosition({2, 0, 0});
    EXPECT_EQ(hand.Position(), Vec3(2, 2, 0));

    arm.SetParent(&second, Node::Keep::LocalTransform);
    // Keeping the local transform lets the world position jump from (2, 2, 0), as Second stands at
    // the origin.
    EXPECT_EQ(hand.Position(), Vec3(0, 2, 0));
    second.SetPosition({3, 0, 0});
    EXPECT_EQ(hand.Position(), Vec3(3, 2, 0));
}

TEST_F(Nodes, ReparentingKeepsTheWorldTransformInALeftHandedSpace) {
    Node& parent = Node::Create("parent");
    parent.SetLocal({.position = {0, 0, 10}, .rotation = Euler({0, 90, 0}), .scale = Vec3(2)});
    Node& child = parent.AddChild("child", kForward);
    // A quarter turn about y takes forward to right, the scale doubles it, and the parent's z adds
    // 10, which gives (2, 0, 10).
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 10)), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 0, 10)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    child.SetParent(&parent);
    parent.SetPosition(kZero);
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 0, 0)), 1e-5f);
    // A node cannot go under its own descendant, which would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

}  // namespace
