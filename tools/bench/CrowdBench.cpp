#include <optional>

#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/Crowd.h"
#include "host/desktop/Offscreen.h"
#include "playtest/Allocations.h"
#include "playtest/BotMenus.h"

namespace {

// A prime, so that the census does not beat against the volleys.
constexpr int kFramesBetweenCensuses = 53;
constexpr int kWarmUpFrames = 3000;

// Any layout but the first, whose enemies fall at a touch.
constexpr std::string_view kSave = R"({"Tarvo_Brin_Level": 2, "Revenue": 3, "Damage_Rate": 17})";

void MeasureCrowd(benchmark::State& state, bool drawn) {
    BenchGame bench(kSave);
    Playtest& game = bench.game;
    game.Launch();
    ReturnToMenu(game);
    const Vec2 finger = game.Locate("LevelStart").value();
    game.Press(finger);
    game.Step();
    Crowd& crowd = Crowd::Gather(int(state.range(0)));

    int frame = 0;
    const auto step = [&] {
        constexpr float kSwayPixels = 110;
        game.MoveTo(finger + Vec2(kSwayPixels * std::sin(float(++frame * Playtest::kFrameSeconds)), 0));
        game.Step();
    };
    while (frame < kWarmUpFrames) {
        step();
        if (frame % kFramesBetweenCensuses == 0) crowd.TakeCensus();
    }
    std::optional<Offscreen> screen;
    if (drawn) {
        screen.emplace().Draw(game.GetHandset());
        screen->Draw(game.GetHandset());  // The second frame compiles the remaining shaders.
    }

    crowd.kills = crowd.stepAllocations = 0;
    double soldiers = 0, enemies = 0, bullets = 0, censuses = 0, allocations = 0;
    FrameCost dearest;
    for (auto _ : state) {
        const std::int64_t allocationsBefore = AllocationCount();
        step();
        allocations += double(AllocationCount() - allocationsBefore);
        if (screen) {
            const FrameCost cost = screen->Draw(game.GetHandset());
            dearest = {std::max(dearest.drawCalls, cost.drawCalls), std::max(dearest.triangles, cost.triangles)};
        }
        if (censuses > 0 && frame % kFramesBetweenCensuses != 0) continue;

        state.PauseTiming();
        const Crowd::Census census = crowd.TakeCensus();
        soldiers += census.soldiers;
        enemies += census.enemies;
        bullets += census.bullets;
        ++censuses;
        state.ResumeTiming();
    }

    using benchmark::Counter;
    state.counters = {{"soldiers", soldiers / censuses},
                      {"enemies", enemies / censuses},
                      {"bullets", bullets / censuses},
                      {"kills", Counter(crowd.kills, Counter::kAvgIterations)},
                      {"allocs", Counter(allocations, Counter::kAvgIterations)},
                      {"stepAllocs", Counter(double(crowd.stepAllocations), Counter::kAvgIterations)}};
    if (!drawn) return;
    state.counters["draws"] = dearest.drawCalls;
    state.counters["triangles"] = dearest.triangles;
    state.counters["fps"] = Counter(1, Counter::kIsIterationInvariantRate);
}

// One whole frame of the crowd, without and with drawing.
void CrowdStep(benchmark::State& state) { MeasureCrowd(state, false); }
void CrowdFrame(benchmark::State& state) { MeasureCrowd(state, true); }

BENCHMARK(CrowdStep)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdFrame)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
