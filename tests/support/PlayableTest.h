#pragma once

#include "platform/core/Random.h"
#include "platform/render/DrawList.h"
#include "playtest/Bot.h"
#include "playtest/BotMenus.h"
#include "playtest/Referee.h"
#include "support/GameTest.h"
#include "support/Soak.h"

// For tests that spoil the game's files at random, and then ask only that it can still be played.
class PlayableTest : public GameTest {
protected:
    template <class Choices>
    const auto& AnyOf(const Choices& choices) {
        return choices[random.Index(int(std::size(choices)))];
    }

    // From wherever the game is through a whole run and back to the menu. Throws when it breaks a rule or stalls.
    void PlayALevel(Bot::Steering steering = Bot::Steering::On) {
        const Referee referee(game);
        ReturnToMenu(game);
        DrawList().Collect();
        BuyUpgrades(game);
        Bot(game).PlayRun(steering);
        DrawList().Collect();
        ReturnToMenu(game);
        game.ClearEvents();
    }

    RandomStream random;
};
