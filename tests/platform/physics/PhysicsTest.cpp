/*
 * Checks contact reports between colliders as well as the overlap and sweep queries. Tests place
 * balls by layer and attach sensors that write "a+b" for an enter and "a-b" for an exit into one
 * shared list. Stepping the game empties that list into the result, so each step is judged by
 * itself. Friends and foes are made to meet in the constructor; other layers stay silent until a
 * test does the same for them.
 */
#include <array>
#include <random>
#include <set>

#include <gmock/gmock.h>

#include "platform/core/Node.h"
#include "platform/physics/Physics.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Layer kFriends = 3;
constexpr Layer kFoes = 31;
constexpr Layer kBystanders = 0;

struct Sensor : Component {
    void OnTriggerEnter(Collider& other) override {
        heard->push_back(GetNode().Name() + "+" + other.GetNode().Name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { heard->push_back(GetNode().Name() + "-" + other.GetNode().Name()); }

    std::vector<std::string>* heard = nullptr;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public WorldTest {
protected:
    PhysicsTest() { Physics::LetLayersMeet(kFriends, kFoes); }

    Collider& Ball(std::string name, Layer layer, Vec3 position = kZero) {
        Node& node = Node::Create(std::move(name));
        node.SetPosition(position);
        Collider& collider = node.Add<Collider>();
        collider.SetLayer(layer);
        return collider;
    }

    Sensor& Listen(Collider& collider) {
        Sensor& sensor = collider.GetNode().Add<Sensor>();
        sensor.heard = &heard;
        return sensor;
    }

    std::vector<std::string> HeardInAStep() {
        game.Step();
        return std::exchange(heard, {});
    }

    // The query fills the array from the front and returns how many it found, so only that part is
    // read. The 400 slots exceed the largest crowd of 300, and the set makes the order of results
    // irrelevant.
    static std::set<Collider*> Overlapping(Vec3 centre, float radius, LayerMask layers) {
        std::array<Collider*, 400> found;
        return {found.begin(), found.begin() + Physics::OverlapSphere(centre, radius, layers, found)};
    }

    std::vector<std::string> heard;
};

TEST_F(PhysicsTest, ReportsOneEnterAndOneExitToBothSidesOfLayersThatMeet) {
    Collider& a = Ball("a", kFriends);
    // Balls have radius 0.5, so centres 0.9 apart overlap and centres 1.1 apart do not. The ally
    // and the bystander touch "a" as well, yet stay silent because their layers do not meet its
    // layer.
    Collider& b = Ball("b", kFoes, {0.9f, 0, 0});
    Listen(a);
    Listen(b);
    Listen(Ball("ally", kFriends, {-0.9f, 0, 0}));
    Listen(Ball("bystander", kBystanders));

    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b", "b+a"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    b.GetNode().SetPosition({1.1f, 0, 0});
    EXPECT_THAT(HeardInAStep(), ElementsAre("a-b", "b-a"));
}

TEST_F(PhysicsTest, ALayerThatMeetsItselfReportsEachPairOnceInOrderOfEnabling) {
    Physics::LetLayersMeet(kBystanders, kBystanders);
    Listen(Ball("a", kBystanders));
    Ball("b", kBystanders, {0.9f, 0, 0});
    Ball("c", kBystanders, {-0.9f, 0, 0});
    Ball("d", kBystanders, {0, 0, -0.9f});
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b", "a+c", "a+d"));
}

TEST_F(PhysicsTest, SwitchingOffReportsNoExitAndSwitchingOnEntersAnew) {
    Listen(Ball("a", kFriends));
    Collider& b = Ball("b", kFoes);
    HeardInAStep();

    b.SetEnabled(false);
    EXPECT_THAT(HeardInAStep(), IsEmpty());
    b.SetEnabled(true);
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b"));

    // Off and on again without a step between counts as a fresh contact, not as one that went on.
    b.SetActive(false);
    b.SetActive(true);
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+b")) << "a pooled object reused within one step";

    b.GetNode().Instantiate().SetName("copy");
    b.GetNode().Destroy();
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+copy"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(PhysicsTest, AFoeSwitchedOffByItsFirstContactMeetsNobodyElse) {
    for (const char* name : {"a", "b"}) {
        // Both friends touch the foe, so switching it off inside the first callback must take
        // effect before the second pair is reported.
        Listen(Ball(name, kFriends)).onEnter = [](Collider& foe) { foe.SetEnabled(false); };
    }
    Ball("foe", kFoes);
    EXPECT_THAT(HeardInAStep(), ElementsAre("a+foe"));
    EXPECT_THAT(HeardInAStep(), IsEmpty());
}

TEST_F(PhysicsTest, ShapesFollowTheirNodes) {
    Collider& capsule = Ball("capsule", kFoes);
    capsule.SetCapsule({0, 1, 0}, 0.5f, 2);
    Collider& box = Ball("box", kFriends, {10, 0, 0});
    box.SetBox({0, 0, 1}, {2, 2, 1});
    box.GetNode().SetLocalScale({3, 1, 1});
    box.GetNode().SetRotation(Euler({0, 180, 0}));

    // The probe has radius 0.1. The capsule reaches from y 0 to 2, so its tip is touched from 2.09
    // but not from 2.11. The box is scaled and turned to lie around (10, 0, -1) with x from 7 to
    // 13; (10, 0, 1) is where it would be without the turn.
    const struct {
        Vec3 centre;
        bool touches;
    } cases[] = {
        {{0, 2.09f, 0}, true},   {{0, 2.11f, 0}, false},   {{0.59f, 1.4f, 0}, true},     {{0.5f, 2, 0}, false},
        {{13.09f, 0, -1}, true}, {{13.11f, 0, -1}, false}, {{13.09f, 1.09f, -1}, false}, {{10, 0, 1}, false},
    };
    for (const auto& [centre, touches] : cases) {
        EXPECT_EQ(Overlapping(centre, 0.1f, MaskOf(kFoes, kFriends)).size(), touches) << centre.x << " " << centre.y;
    }
}

TEST_F(PhysicsTest, ASweepStopsOnTheSurfaceOfTheNearestColliderAhead) {
    Ball("touched from the start", kFoes, {0, 0, 0.5f});
    Ball("behind", kFoes, {0, 0, -2});
    Ball("grazed past", kFoes, {0.8f, 0.8f, 2});
    Ball("unmasked", kBystanders, {0, 0, 2});
    Collider& wall = Ball("wall", kFriends, {0, 0, 8});
    wall.SetBox(kZero, {4, 4, 2});
    Collider& ball = Ball("ball", kFoes, {0.6f, 0, 4});
    // The direction has length 2, yet the distance still counts world units.
    const auto sweep = [](float distance) {
        return Physics::SweepSphere(kZero, 0.5f, kForward * 2.0f, distance, MaskOf(kFoes, kFriends));
    };

    // Sphere and ball touch when their centres are 1 apart. With 0.6 sideways that leaves 0.8
    // ahead, so the sweep stops at 4 - 0.8 = 3.2, and the contact lies midway between the centres
    // at (0.3, 0, 3.6).
    EXPECT_FALSE(sweep(3.19f));
    ASSERT_TRUE(sweep(3.21f));
    EXPECT_EQ(sweep(20)->collider, &ball);
    EXPECT_LT(glm::distance(sweep(20)->point, Vec3(0.3f, 0, 3.6f)), 1e-3f);

    ball.SetEnabled(false);
    ASSERT_TRUE(sweep(20));
    EXPECT_EQ(sweep(20)->collider, &wall);
    EXPECT_LT(glm::distance(sweep(20)->point, Vec3(0, 0, 7)), 1e-3f);
}

TEST_F(PhysicsTest, QueriesAgreeWithTestingEveryColliderWhileACrowdComesAndGoes) {
    std::mt19937 random(1);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto anywhere = [&] { return Vec3(between(-4, 4), between(0, 1), between(-5, 40)); };
    std::vector<Collider*> crowd;
    for (int i = 0; i < 300; ++i) crowd.push_back(&Ball("foe", i % 2 ? kFoes : kFriends));
    crowd[0]->SetBox(kZero, {8, 2, 0.2f});

    std::size_t hits = 0;
    for (int round = 0; round < 10; ++round) {
        for (Collider* each : crowd) each->GetNode().SetPosition(anywhere());
        game.Step();
        for (int query = 0; query < 50; ++query) {
            // The toggle comes straight before a query with no step between, so the query must see
            // the change at once.
            Collider& toggled = *crowd[random() % crowd.size()];
            toggled.SetEnabled(!toggled.Enabled());

            const Volume probe{anywhere(), kZero, between(0, 2)};
            std::set<Collider*> expected;
            for (Collider* each : crowd) {
                if (each->Enabled() && each->WorldVolume().Touches(probe)) expected.insert(each);
            }
            ASSERT_EQ(Overlapping(probe.centre, probe.radius, MaskOf(kFoes, kFriends)), expected);
            hits += expected.size();
        }
    }
    // Keeps the comparison from passing merely because hardly anything was touched.
    EXPECT_GT(hits, 1000u);

    Collider* oneSlot[1];
    // The size of the array caps the count, however many colliders lie inside the sphere.
    EXPECT_EQ(Physics::OverlapSphere(kZero, 100, MaskOf(kFoes, kFriends), oneSlot), 1);
}

}  // namespace
