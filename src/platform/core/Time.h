#pragma once

#include <cstdint>

// The clocks of the launch. Game time is real time multiplied by the time scale, with a frame counted as 1/3 s at most.
class Time {
public:
    static constexpr float kFixedStep = 1.0f / 60;

    static double Now();
    static double RealNow();
    static float Delta();
    static float RealDelta();

    static float Scale();
    static void SetScale(float scale);

    // Frames and physics steps begun so far.
    static std::uint64_t FrameNumber();
    static std::uint64_t StepNumber();
    // How far game time has got from the last physics step to the next, 0 to 1.
    static float StepFraction();

    // Whether `clock` has got to `moment`, allowing for the rounding of a delay given as a float.
    static constexpr bool HasReached(double clock, double moment) { return clock + 1e-5 >= moment; }

private:
    friend class Engine;

    static void BeginFrame(double realSeconds);
    // Real time that passed while the application was paused.
    static void SkipRealTime(double realSeconds);
    static bool TakeStep();
};
