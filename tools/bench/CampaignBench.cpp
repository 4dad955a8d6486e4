#include <benchmark/benchmark.h>
#include <malloc.h>

#include "bench/BenchGame.h"
#include "game/level/LevelManager.h"
#include "host/desktop/Offscreen.h"
#include "platform/core/Time.h"
#include "playtest/Bot.h"
#include "playtest/BotMenus.h"

namespace {

constexpr int kShippedLevels = 12;

// The bot plays the campaign from a fresh save, and a few frames in a row are drawn every second of its runs. The time
// reported is that of the slowest such moment.
void BusiestMoment(benchmark::State& state) {
    constexpr int kFramesBetweenMoments = 60, kFramesInAMoment = 5;
    for (auto _ : state) {
        BenchGame bench;
        Playtest& game = bench.game;
        game.Launch();
        Offscreen screen;

        std::vector<double> moment;
        double slowest = 0;
        FrameCost dearest;
        Stopwatch stopwatch;
        game.options.afterFrame = [&] {
            if (LevelManager::GameStarted && Time::FrameNumber() % kFramesBetweenMoments < kFramesInAMoment) {
                dearest.RaiseTo(screen.Draw(game.GetHandset()));
                moment.push_back(stopwatch.Lap());
                return;
            }
            // The median, so that a hiccup of the machine is not taken for a busy moment.
            std::ranges::sort(moment);
            if (moment.size() == kFramesInAMoment) slowest = std::max(slowest, moment[kFramesInAMoment / 2]);
            moment.clear();
            stopwatch.Lap();
        };
        Bot(game).Autoplay(kShippedLevels);

        state.SetIterationTime(slowest / 1000);
        state.counters = {{"fps", 1000 / slowest}, {"draws", dearest.drawCalls}, {"triangles", dearest.triangles}};
    }
}

// Every layout is won and left for the next, drawn. The time reported is that of the slowest frame on the way.
void LevelChange(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame bench(R"({"AdsRemoved": 1})");
        Playtest& game = bench.game;
        game.Launch();
        ReturnToMenu(game);
        Offscreen screen;
        screen.Draw(game.GetHandset());

        double slowest = 0;
        for (int level = 0; level < kShippedLevels; ++level) {
            game.Tap("LevelStart");
            LevelManager::Instance->PlayerWin();
            game.Wait(2.9);
            screen.Draw(game.GetHandset());
            for (Stopwatch stopwatch; !game.Locate("LevelStart"); slowest = std::max(slowest, stopwatch.Lap())) {
                game.Step();
                screen.Draw(game.GetHandset());
            }
        }
        state.SetIterationTime(slowest / 1000);
    }
}

// How much the heap grows over 200 level changes, after as many to fill the pools.
void LevelChangeMemory(benchmark::State& state) {
    constexpr int kChanges = 200;
    BenchGame bench;
    Playtest& game = bench.game;
    game.Launch();
    const auto changeLevel = [&] {
        ReturnToMenu(game);
        game.Tap("LevelStart");
        game.Wait(5);
        LevelManager::Instance->PlayerWin();
    };
    // The same layout is in play at both readings.
    const auto heapOnFirstLayout = [&] {
        ReturnToMenu(game);
        LevelManager::Instance->testing = true;
        LevelManager::Instance->RestartScene();
        LevelManager::Instance->testing = false;
        game.Wait(2);
        const auto heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd);  // Large blocks are mapped, and counted apart.
    };

    for (int change = 0; change < kChanges; ++change) changeLevel();
    const double before = heapOnFirstLayout();
    for (auto _ : state) changeLevel();
    state.counters = {{"heapBefore", before}, {"growth", heapOnFirstLayout() - before}};
}

// From nothing to the first frame drawn, and the simulated seconds from there to the menu on a later launch.
void Start(benchmark::State& state) {
    for (auto _ : state) {
        BenchGame bench(R"({"Quindrel": 1})");
        Stopwatch stopwatch;
        bench.game.Launch();
        bench.game.Step();
        Offscreen screen;
        screen.Draw(bench.game.GetHandset());
        state.SetIterationTime(stopwatch.Lap() / 1000);

        bench.game.Until("Menu");
        state.counters["secondsToMenu"] = bench.game.GetHandset().Clock();
    }
}

// Start comes first, while nothing has been built or painted yet.
BENCHMARK(Start)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BusiestMoment)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChange)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChangeMemory)->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace
