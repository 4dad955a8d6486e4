/*
 * Feeds short scripts to the interpreter and checks what comes out: a JSON line for each event, or
 * an exception that explains the failure. A run launches the fixture's game, executes the script
 * and quits, collecting events in a stream local to that call. The event callback refers to that
 * stream, so it has to be detached before anything else can make the game report.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Script.h"
#include "support/GameTest.h"

using testing::HasSubstr;

namespace {

class Scripts : public GameTest {
protected:
    std::string Run(const std::string& script) {
        std::istringstream input(script);
        std::ostringstream output;
        // Set before the launch, so that the events of starting up are collected too.
        game.options.onEvent = [&](const HostEvent& event) { output << event.ToJson() << '\n'; };
        game.Launch();
        Script(game, output, [](const std::string&) {}).Run(input);
        game.Quit();
        return output.str();
    }

    // The stream behind the callback is gone once Run has returned or thrown.
    void TearDown() override { game.options.onEvent = nullptr; }
};

TEST_F(Scripts, PrintAJsonLineForAllThatLeavesTheGame) {
    std::istringstream printed(
        Run("tap OnCLickPrivacy\ntap OnClickConsent\n\nuntil Menu 20\nshow\ndrag 0.2 1\nsuspend 5\n"));
    std::set<std::string> kinds;
    for (std::string line; std::getline(printed, line);) {
        // A line that is not JSON throws here and fails the test.
        const auto event = nlohmann::json::parse(line);
        EXPECT_TRUE(event.at("t").is_number());
        kinds.insert(event.at("kind"));
    }
    EXPECT_THAT(kinds, testing::IsSupersetOf({"url", "shown", "sound", "vibrate", "analytics"}));
}

TEST_F(Scripts, TheBotTakesOverFromWhereverTheMonkeyLeavesOff) {
    EXPECT_THAT(Run("monkey 40\nautoplay 1\nmonkey 150\nautoplay 1\n"), HasSubstr(R"("level": 2, "won": true)"));
}

TEST_F(Scripts, AFailureNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {{"wait 1\njump", "line 2 (jump): unknown command"},
                                                         {"wait soon", "line 1 (wait soon): expected a number"},
                                                         {"until WinPanel 1", "'WinPanel' was not shown within 1 s"},
                                                         {"tap No Such Thing", "'No Such Thing' is not shown"},
                                                         {"type hello", "no input field has the focus"},
                                                         {"online 2", "expected a whole number from 0 to 1"}};
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Run(script); }, testing::ThrowsMessage<PlaytestFailure>(HasSubstr(message)));
        // The exception skipped the Quit in Run, so the game is still up. The callback goes first,
        // since quitting could report events to a stream that no longer exists.
        game.options.onEvent = nullptr;
        game.Quit();
    }
}

}  // namespace
