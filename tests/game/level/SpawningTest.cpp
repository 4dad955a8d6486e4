/*
 * Checks when spawners release their obstacles and how they arrange them. Spawners are taken in
 * order, one a step, as they come within reach of the line. Enemy rows then get staggered walk
 * animations, which WalkOffsets reads back in spawning order.
 */
#include "game/enemies/AiSolider.h"
#include "game/level/ObstacleSpawner.h"
#include "game/obstacles/Barrel.h"
#include "platform/animation/Animator.h"
#include "support/RunTest.h"

namespace {

using Spawning = RunTest;
using testing::FloatNear;
using testing::Pointwise;

std::vector<float> WalkOffsets(const ObstacleSpawner& spawner) {
    std::vector<float> offsets;
    for (const Ref<AiSolider>& enemy : spawner.soliders) offsets.push_back(enemy->animator->PlayedFrom());
    return offsets;
}

TEST_F(Spawning, BeginsAQuarterOfAUnitBeforeTheLineOneSpawnerAStep) {
    Open(R"({"layout": {"obstacles": [{"z": 38, "obstacle": "Barrel_1", "Hits": 1},
        {"z": 38.1, "obstacle": "None"}, {"z": 38.25, "obstacle": "Barrel_2", "Hits": 1},
        {"z": 38.26, "obstacle": "Wooden_Barrel", "Hits": 1}]}})");
    Manager().RestartScene();
    // The first spawner is released during the restart itself. The empty one uses up a step, so
    // the second barrel comes two steps later, and 38.26 lies just past the limit of 38.25.
    for (std::size_t barrels : {1, 1, 2, 2, 2}) {
        EXPECT_EQ(Track().barrels.size(), barrels);
        game.Step();
    }
}

TEST_F(Spawning, StepsOverNoSpawnerAtTopSpeed) {
    // Three of the four stand within 0.4 units, so several are due almost at once; those that wait
    // their turn must not be passed over.
    Play(R"({"layout": {"IsAllowToMove": false, "moveSpeed": 10, "GatesAndHurdle": [
        {"z": 50, "obstacle": "Barrel_1", "Hits": 9, "x": 3}, {"z": 50, "obstacle": "Barrel_1", "Hits": 9, "x": -3},
        {"z": 50.4, "obstacle": "Barrel_2", "Hits": 9, "x": 3}, {"z": 60.2, "obstacle": "Barrel_2", "Hits": 9, "x": 3}]}})");
    game.Wait(0.6);
    EXPECT_EQ(OnTrack<Barrel>().size(), 4u);
    game.Wait(1);
    EXPECT_THAT(OnTrack<Barrel>(), testing::IsEmpty()) << "all are recycled behind the squad";
}

TEST_F(Spawning, PutsEnemiesOutOfStepByOneRuleAtTheStartAndAnotherLater) {
    Open(R"({"layout": {"obstacles": [{"z": 30, "obstacle": "AiSolider", "columns": 7},
                                      {"z": 90, "obstacle": "AiSolider", "columns": 6}]}})");
    EXPECT_FALSE(Nearest<AiSolider>().alive);
    Manager().OnLevelStart();
    // At the start the offsets grow by 0.25 from the second enemy and begin again after 1.0. Later
    // rows grow by 0.24 and begin again after 0.72.
    EXPECT_THAT(WalkOffsets(*Track().obstacles[0]), Pointwise(FloatNear(1e-5), {0.0, 0.0, 0.25, 0.5, 0.75, 1.0, 0.0}));
    // The second row is too far away to have spawned, so it is filled by hand.
    Track().obstacles[1]->SpawnItems();
    EXPECT_THAT(WalkOffsets(*Track().obstacles[1]), Pointwise(FloatNear(1e-5), {0.0, 0.0, 0.24, 0.48, 0.72, 0.0}));
}

TEST_F(Spawning, CanRebuildItsEntriesFromItsChildren) {
    Open(R"({"layout": {"obstacles": [{"z": 90, "obstacle": "Barrel_1", "Hits": 9, "columns": 3}]}})");
    ObstacleSpawner& spawner = *Track().obstacles[0];
    // Changing the type does nothing to the entries already made; AddValues makes them again, one
    // for each child, with the two skins alternating.
    spawner.TargetHurdel = HurdleType::AiSolider;
    spawner.AddValues();
    spawner.SpawnItems();
    ASSERT_EQ(spawner.soliders.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(spawner.soliders[i]->skinData[i % 2].skin->ActiveSelf());
        EXPECT_EQ(spawner.soliders[i]->GetNode().Parent(), spawner.GetNode().Children()[i]);
    }
}

}  // namespace
