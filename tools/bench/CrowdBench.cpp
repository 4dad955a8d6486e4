
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/Crowd.h"
#include "host/desktop/Offscreen.h"
#include "playtest/Allocations.h"
#include "playtest/BotMenus.h"

namespace {

using benchmark::Counter;

// A prime, so that the census does not beat against the volleys.
constexpr int kFramesBetweenCensuses = 53;
constexpr int kWarmUpFrames = 3000;
// A pool grows at every new peak of demand, and chance would go on setting small records for ever. So the warm-up
// includes a fiercer spell, and what is allocated after it is a fault.
constexpr float kWarmUpIntensity = 1.2f;
constexpr float kSwayPixels = 110;

// Any layout but the first, whose enemies fall at a touch.
constexpr std::string_view kSave = R"({"Tarvo_Brin_Level": 2, "Revenue": 3, "Damage_Rate": 17})";

// Answers where the finger is down.
Vec2 StartRun(Playtest& game) {
    game.Launch();
    ReturnToMenu(game);
    const Vec2 finger = game.Locate("LevelStart").value();
    game.Press(finger);
    game.Step();
    return finger;
}

// A run with a crowd in it, under a finger that sways from side to side.
class Fight {
public:
    explicit Fight(int squadSize) : finger(StartRun(game)), crowd(Crowd::Gather(squadSize)) {
        for (const float intensity : {kWarmUpIntensity, 1.0f}) {
            crowd.intensity = intensity;
            for (int i = 0; i < kWarmUpFrames; ++i) {
                Step();
                if (CensusIsDue()) crowd.TakeCensus();
            }
        }
        crowd.kills = crowd.stepAllocations = 0;
    }

    void Step() {
        game.MoveTo(finger + Vec2(kSwayPixels * std::sin(float(++frame * Playtest::kFrameSeconds)), 0));
        game.Step();
    }
    bool CensusIsDue() const { return frame % kFramesBetweenCensuses == 0; }

    Crowd& GetCrowd() const { return crowd; }
    Handset& GetHandset() const { return game.GetHandset(); }

private:
    BenchGame bench{kSave};
    Playtest& game = bench.game;
    Vec2 finger;
    Crowd& crowd;
    int frame = 0;
};

// What the measured frames come to.
struct Totals {
    void Add(const Crowd::Census& census) {
        soldiers += census.soldiers;
        enemies += census.enemies;
        bullets += census.bullets;
        ++censuses;
    }

    benchmark::UserCounters Averages(const Crowd& crowd) const {
        return {{"soldiers", soldiers / censuses},
                {"enemies", enemies / censuses},
                {"bullets", bullets / censuses},
                {"kills", Counter(crowd.kills, Counter::kAvgIterations)},
                {"allocs", Counter(allocations, Counter::kAvgIterations)},
                {"stepAllocs", Counter(double(crowd.stepAllocations), Counter::kAvgIterations)}};
    }

    double soldiers = 0, enemies = 0, bullets = 0, censuses = 0, allocations = 0;
};

// `draw` is timed with each frame, but what it allocates is not counted.
template <class Draw>
void Measure(benchmark::State& state, Fight& fight, Draw draw) {
    Totals totals;
    for (auto _ : state) {
        totals.allocations += double(CountAllocations([&] { fight.Step(); }));
        draw();
        if (totals.censuses > 0 && !fight.CensusIsDue()) continue;

        state.PauseTiming();
        totals.Add(fight.GetCrowd().TakeCensus());
        state.ResumeTiming();
    }
    state.counters = totals.Averages(fight.GetCrowd());
}

// One whole frame of the crowd, without and with drawing.
void CrowdStep(benchmark::State& state) {
    Fight fight(int(state.range(0)));
    Measure(state, fight, [] {});
}

void CrowdFrame(benchmark::State& state) {
    Fight fight(int(state.range(0)));
    Offscreen screen;
    screen.Draw(fight.GetHandset());
    screen.Draw(fight.GetHandset());  // The second frame compiles the remaining shaders.

    FrameCost dearest;
    Measure(state, fight, [&] { dearest.RaiseTo(screen.Draw(fight.GetHandset())); });
    state.counters["draws"] = dearest.drawCalls;
    state.counters["triangles"] = dearest.triangles;
    state.counters["fps"] = Counter(1, Counter::kIsIterationInvariantRate);
}

BENCHMARK(CrowdStep)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrowdFrame)->Arg(150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
