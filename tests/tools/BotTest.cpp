/*
 * Checks the automatic player against whole games: that its seed settles everything it causes,
 * that it can start from any screen, that it reports a lost level and that it sees only so far.
 * Each test writes its level before launching the fixture's game, because the launch is what puts
 * it into play. The seed test instead builds a separate game per transcript.
 */
#include <gmock/gmock.h>

#include "game/data/Prefs_Manager.h"
#include "playtest/Bot.h"
#include "playtest/BotMenus.h"
#include "playtest/BotSight.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BotTest : public GameTest {
protected:
    // The text lands inside a JSON array, so several obstacles are separated by commas, and an
    // empty string gives a bare track.
    void UseLevel(const std::string& obstacles) {
        UseLevels(
            {R"({"MonsterData": {"MonsterHP": 1000000}, "layout": {"moveSpeed": 8, "landMark": 60, "obstacles": [)" +
             obstacles + "]}}"});
    }

    // All that leaves the game while the bot wins two levels from a fresh save.
    std::string Transcript(std::uint64_t seed) {
        // Locals die in reverse order: the game goes first, while the save folder and the string
        // that its event callback appends to still exist.
        const TempFolder freshSave;
        std::string transcript;
        Playtest other({.dataFolder = game.options.dataFolder,
                        .saveFolder = freshSave.Path(),
                        .seed = seed,
                        .onEvent = [&](const HostEvent& event) { transcript += event.ToJson(); }});
        other.Launch();
        Bot(other).Autoplay(2);
        return transcript;
    }

    Bot bot{game};
};

TEST_F(BotTest, PlaysTheSameForTheSameSeed) {
    const std::string transcript = Transcript(7);
    EXPECT_THAT(transcript, HasSubstr(R"("level": 2, "won": true)"));
    EXPECT_TRUE(transcript == Transcript(7));
    EXPECT_FALSE(transcript == Transcript(8));
}

TEST_F(BotTest, PlaysOnFromWhereverTheGameIsAndTakesNoPack) {
    const std::vector<std::string> detours[] = {{"OnClickShopBtn"},
                                                {"OnClickSettingBtn"},
                                                {"PanelToggle.true"},
                                                {"LevelStart"},
                                                {"LevelStart", "OnClickPauseBtn"}};
    UseLevel("");
    game.Launch();
    for (const auto& taps : detours) {
        ReturnToMenu(game);
        for (const std::string& control : taps) game.Tap(control);
        // One game serves all the detours and keeps its progress, so the win is measured against
        // the level read just before it.
        const int level = Prefs_Manager::UserLevel();
        bot.Autoplay(1);
        EXPECT_EQ(Prefs_Manager::UserLevel(), level + 1) << taps.back();
        EXPECT_TRUE(game.Locate("LevelStart")) << taps.back();
    }
    EXPECT_EQ(Prefs_Manager::Diamonds(), 0);
}

TEST_F(BotTest, GivesUpOnALevelThatCannotBeWon) {
    UseLevel(R"({"z": 10, "obstacle": "AiMonster"})");
    game.Launch();
    EXPECT_THAT([&] { bot.Autoplay(1); }, ThrowsMessage<PlaytestFailure>(HasSubstr("lost level 1")));
}

TEST_F(BotTest, SeesNothingInTheFog) {
    UseLevel(R"({"z": 20, "obstacle": "Barrel_1", "Hits": 7}, {"z": 37, "obstacle": "Barrel_1", "Hits": 9})");
    LaunchToMenu();
    EXPECT_THAT(BotSight().Look(1).ahead, ElementsAre(testing::Field(&Sighting::number, 7)));
}

}  // namespace
