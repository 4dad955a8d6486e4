#pragma once

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Random.h"

class Playtest;

// Plays like a small child: mostly on the controls that are on screen, but twice in a row, in the middle of transitions
// and advertisements, and with the phone put away or the network gone at any moment.
class Monkey {
public:
    Monkey(Playtest& playtest, std::uint64_t seed) : game(playtest), random(seed) {}

    // Under the eyes of a Referee. When it has quit the game, it launches it again.
    void Play(int inputs);

private:
    void GiveInput();
    void TapControl();
    void TapAnywhere();
    void Drag();
    void Type();
    void Wait();
    void Suspend();
    void ChangeNetwork();

    void TapAt(Vec2 point);
    void StepUpTo(int frames);
    Vec2 AnyPoint();

    Playtest& game;
    RandomStream random;
};
