/*
 * Checks the order of events when a scene load is held back, released and then followed by an
 * additive one. Builders, app hooks, probes and the load listener write into one journal, and each
 * expectation on it lists just what has happened since the one before.
 */
#include "platform/core/Scenes.h"
#include "support/ProbeTest.h"

using testing::ElementsAre;

namespace {

using SceneLoads = ProbeTest;

TEST_F(SceneLoads, AHeldLoadWaitsAndThenReplacesAllButTheSurvivors) {
    const auto note = [this](std::string what) { return [=, this] { journal.push_back(what); }; };
    const auto buildFirst = [this] {
        AddProbe("old");
        Probe& survivor = AddProbe("survivor");
        survivor.during["create"] = [&] { Scenes::KeepAcrossLoads(survivor.GetNode()); };
    };
    game.options.app = {{buildFirst, [this] { AddProbe("new"); }}, {note("first")}, {note("before")}, {note("after")}};
    game.Relaunch();
    EXPECT_THAT(Happened(), ElementsAre("first", "before", "old:create", "old:enable", "survivor:create",
                                        "survivor:enable", "after"));

    Scenes::Loaded().AddUnowned([this](int index, LoadMode) { journal.push_back("loaded " + std::to_string(index)); });
    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    game.Wait(1);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_THAT(Happened(), ElementsAre("old:start", "survivor:start"));

    load->allowActivation = true;
    game.Step();
    EXPECT_THAT(Happened(),
                ElementsAre("old:disable", "old:destroy", "new:create", "new:enable", "loaded 1", "new:start"));

    Scenes::LoadAsync(1, LoadMode::Additive);
    game.Wait(0.1);
    // The three are the survivor, the "new" probe of the replacing load and a second "new" from
    // the additive load, which removes nothing.
    EXPECT_EQ(Scenes::Components(true).size(), 3u);
}

}  // namespace
