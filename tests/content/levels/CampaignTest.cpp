/*
 * Plays the shipped levels with a bot to check their balance: how many tries a level takes, how
 * long a win lasts, and that a player who does nothing loses. Results come from the "run" events
 * the game reports, or from the bot's own result for a single run.
 */
#include <map>

#include <fmt/core.h>

#include "playtest/Bot.h"
#include "playtest/BotMenus.h"
#include "support/GameTest.h"

namespace {

// Levels 13 to 30 come after the last layout, so measuring up to 30 covers replays.
constexpr int kLayouts = 12;
constexpr int kLastLevelMeasured = 30;

class ShippedCampaign : public GameTest {
protected:
    // As one who has won the levels before it and bought nothing.
    void GoToLevel(int level) {
        game.Quit();
        // The save counts levels from zero, so level 4 is stored as 3. Doubled braces are literal
        // ones in fmt.
        WriteSave(fmt::format(R"({{"Tarvo_Brin_Level": {}}})", level - 1));
        game.Launch();
        ReturnToMenu(game);
    }

    // Checks what holds for every level, and answers the tries that each took.
    std::map<int, int> PlayThrough(int levels) {
        game.Launch();
        bot.Autoplay(levels);

        std::map<int, int> tries;
        for (const HostEvent& run : game.Events("run")) {
            SCOPED_TRACE(run.ToJson());
            const int level = int(run.Number("level"));
            // Counted before lost runs are skipped, so the limit of 6 includes the winning try.
            EXPECT_LE(++tries[level], 6);
            if (run.Text("won") != "true") continue;
            EXPECT_GE(run.Number("seconds"), 30);
            EXPECT_LE(run.Number("seconds"), 60);
            EXPECT_TRUE(level <= kLayouts / 2 || run.Number("largestSquad") > 50);
        }
        EXPECT_EQ(std::ssize(tries), levels);
        return tries;
    }

    Bot bot{game};
};

class ShippedCampaignBySeed : public ShippedCampaign, public testing::WithParamInterface<int> {};

TEST_P(ShippedCampaignBySeed, StartsEasyAndEndsHardButCanBeWon) {
    // The seed has to be set before PlayThrough() launches the game.
    game.options.seed = GetParam();
    std::map<int, int> tries = PlayThrough(kLayouts);
    EXPECT_EQ(tries[1], 1);
    // Three wins take three tries, so more than 3 means at least one loss.
    EXPECT_GT(tries[10] + tries[11] + tries[12], 3);
}

INSTANTIATE_TEST_SUITE_P(Seed, ShippedCampaignBySeed, testing::Range(1, 6));

TEST_F(ShippedCampaign, ReplayedLevelsCanBeWon) { PlayThrough(kLastLevelMeasured); }

TEST_F(ShippedCampaign, APlayerWhoNeitherSteersNorUpgradesLosesFromLevelFourOn) {
    for (int level = 4; level <= kLastLevelMeasured; ++level) {
        GoToLevel(level);
        EXPECT_FALSE(bot.PlayRun(Bot::Steering::Off).won) << "level " << level;
    }
}

// At the roadside the squad shoots past monsters and past the towers that halt the gates.
TEST_F(ShippedCampaign, NoRunStallsForASquadLeftAtTheRoadside) {
    for (int level = 1; level <= kLayouts; ++level) {
        for (const float side : {-0.8f, 0.8f}) {
            GoToLevel(level);
            game.Tap("LevelStart");
            // Dragged aside before the bot takes over; with steering off, it leaves the squad
            // there.
            game.Drag(side, 0.5);
            EXPECT_LT(bot.PlayRun(Bot::Steering::Off).seconds, 120) << "level " << level;
        }
    }
}

}  // namespace
