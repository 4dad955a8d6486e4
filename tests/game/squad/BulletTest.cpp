/*
 * Fires at one target of each kind while the track moves at top speed, and repeats this from
 * slightly different distances to show that a bullet never skips over its target between two
 * steps.
 */
#include <fmt/core.h>

#include "content/templates/TrackRules.h"
#include "game/squad/Bullet.h"
#include "support/RunTest.h"

namespace {

using Bullets = RunTest;

// A target's distance decides where in a step the two meet, so a sweep over one step's worth tries every phase.
TEST_F(Bullets, PassThroughNothingAtTopSpeed) {
    const char* targets[] = {R"("obstacle": "AiSolider")", R"("obstacle": "AiMonster")",
                             R"("obstacle": "Gate", "gate_Id": 1)", R"("obstacle": "Barrel_1", "Hits": 9)",
                             R"("obstacle": "PrizeCrate", "Hits": 9, "prize": "Coin")"};
    for (const char* target : targets) {
        Open(fmt::format(R"({{"gateDatas": [{{"gate_Id": 1, "type": "Full", "gates": [1]}}],
                              "layout": {{"moveSpeed": {}, "obstacles": [{{"z": 30, {}}}]}}}})",
                         TrackRules::kTopSpeed, target));
        for (float headStart = 0; headStart < 1.6f; headStart += 0.1f) {
            Manager().RestartScene();
            // Set after the restart and before the run begins, so that the shift applies to the
            // whole approach.
            Track().GetNode().SetPosition({0, 0, headStart});
            Manager().OnLevelStart();
            game.Wait(0.1);
            const Bullet& bullet = Nearest<Bullet>();
            SecondsUntil([&] { return !bullet.IsRunning(); });
            // An unhindered bullet flies on to the squad's target point, so ending more than 1
            // unit short of it means that something stopped it.
            EXPECT_LT(PositionOf(bullet).z, Squad().target->Position().z - 1) << target << " " << headStart;
        }
    }
}

}  // namespace
