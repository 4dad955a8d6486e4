/*
 * Keeps a game clock and a real clock, and deals out game time in fixed physics steps. BeginFrame
 * adds the frame's time to the clocks and to a balance of unstepped time. Each TakeStep that
 * answers true takes one step from that balance, so a caller repeats it until it answers false.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/PerLaunch.h"

namespace {

constexpr double kStepSeconds = 1.0 / 60;
constexpr double kLongestFrame = 1.0 / 3;

struct Clocks {
    double game = 0, real = 0;
    float delta = 0, realDelta = 0;
    float scale = 1;
    double unstepped = 0;  // Game time that no physics step has covered yet.
    std::uint64_t frames = 0, steps = 0;
};

PerLaunch<Clocks> clocks;

}  // namespace

double Time::Now() { return clocks->game; }
double Time::RealNow() { return clocks->real; }
float Time::Delta() { return clocks->delta; }
float Time::RealDelta() { return clocks->realDelta; }
float Time::Scale() { return clocks->scale; }
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }
std::uint64_t Time::FrameNumber() { return clocks->frames; }
std::uint64_t Time::StepNumber() { return clocks->steps; }
float Time::StepFraction() { return float(std::clamp(clocks->unstepped / kStepSeconds, 0.0, 1.0)); }

void Time::BeginFrame(double realSeconds) {
    // The cap comes after the scaling: 0.25 s at scale 2 would be 0.5 s, but counts as 1/3 s, or
    // 20 steps.
    const double gameSeconds = std::min(realSeconds * clocks->scale, kLongestFrame);
    clocks->real += realSeconds;
    clocks->game += gameSeconds;
    clocks->unstepped += gameSeconds;
    clocks->realDelta = float(realSeconds);
    clocks->delta = float(gameSeconds);
    ++clocks->frames;
}

void Time::SkipRealTime(double realSeconds) { clocks->real += realSeconds; }

bool Time::TakeStep() {
    if (!HasReached(clocks->unstepped, kStepSeconds)) return false;
    // HasReached lets a step begin up to 0.00001 s early, so this can fall just below 0;
    // StepFraction clamps that away.
    clocks->unstepped -= kStepSeconds;
    ++clocks->steps;
    return true;
}
