#pragma once

#include "platform/core/Math.h"

class Playtest;

// Plays the game as a person does: it looks at the screen a few times a second and acts only through the pointer. Every
// operation throws a PlaytestFailure rather than go on for ever.
class Bot {
public:
    enum class Steering { On, Off };

    struct Run {
        // As the menu shows it, from 1.
        int level = 0;
        bool won = false;
        double seconds = 0;
        int largestSquad = 0;
    };

    explicit Bot(Playtest& playtest) : game(playtest) {}

    // From wherever the game is, until that many more levels are won and the menu is back.
    void Autoplay(int wins);
    // Starts a run from the menu, or takes over the one under way. Plays it to its outcome and reports a "run" event.
    Run PlayRun(Steering steering = Steering::On);

private:
    void PutFingerDown();
    void SteerToward(float x);
    void CloseAdvertisement();

    Playtest& game;
    Vec2 finger{0, 0};
};
