#pragma once

#include <chrono>
#include <string_view>
#include <utility>

#include "playtest/Playtest.h"
#include "playtest/TempFolder.h"

// The shipped game on a save of its own, with nobody listening to its sounds and events.
struct BenchGame {
    explicit BenchGame(std::string_view savedJson = "{}");

    TempFolder save;
    Playtest game;
};

// Wall-clock milliseconds since it was made or last read.
class Stopwatch {
public:
    double Lap() {
        const auto previous = std::exchange(start, std::chrono::steady_clock::now());
        return std::chrono::duration<double, std::milli>(start - previous).count();
    }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
