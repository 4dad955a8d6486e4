#pragma once

#include <functional>
#include <optional>

#include "game/level/LevelManager.h"

class Playtest;

// For as long as it exists, checks after every frame what must hold whatever the player does. The frame that breaks a
// rule throws a PlaytestFailure.
class Referee {
public:
    explicit Referee(Playtest& playtest);
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

private:
    using RunState = LevelManager::RunState;

    struct Standing {
        static Standing Now();

        Ref<Level> layout;
        RunState state;
        int level;
        int diamonds;
        double coins;
        double levelReward;
    };

    void Check();
    void CheckPurse(const Standing& now) const;
    void CheckOutcome(const Standing& now) const;
    void CheckDoubleReward(const Standing& now);
    static void CheckPanels(RunState state);

    Playtest& game;
    std::function<void()> earlierWatcher;
    // Nothing before the game scene is up.
    std::optional<Standing> last;
    Ref<Level> unpausedLayout;
    int doublings = 0;
};
