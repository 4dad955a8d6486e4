/*
 * Turns a text script into calls on the playtest. Each line is split into its first word and the
 * rest, and RunLine parses the rest and passes it to the playtest, the monkey, the screenshot
 * callback or a new Bot. Helpers throw on bad arguments, and Run adds the line number to whatever
 * was thrown, which ends the script. One Monkey serves the whole script.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>

#include <fmt/core.h>

#include "platform/core/NumberText.h"
#include "platform/core/Strings.h"
#include "platform/storage/Json.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"

namespace {

// The first word, and the rest.
std::pair<std::string_view, std::string_view> Split(std::string_view text) {
    // With no blank in the text, npos is cut down to the size, so the rest comes out empty. "until
    // Shop 5" gives "until" and "Shop 5".
    const std::size_t end = std::min(text.find_first_of(Strings::kBlanks), text.size());
    return {text.substr(0, end), Strings::Trimmed(text.substr(end))};
}

double Number(std::string_view text, double min, double max) {
    const std::optional<double> number = NumberText::ParseEitherSeparator(text);
    if (!number || *number < min || *number > max) {
        throw PlaytestFailure(fmt::format("expected a number from {} to {}, not '{}'", min, max, text));
    }
    return *number;
}

double Duration(std::string_view text) {
    constexpr double kTenYears = 315'360'000;
    return Number(text, 0, kTenYears);
}

int Count(std::string_view text, int max = std::numeric_limits<int>::max()) {
    const std::optional<int> count = NumberText::ParseInt(text);
    if (!count || *count < 0 || *count > max) {
        throw PlaytestFailure(fmt::format("expected a whole number from 0 to {}, not '{}'", max, text));
    }
    return *count;
}

std::string_view Given(std::string_view text, std::string_view what) {
    if (text.empty()) throw PlaytestFailure(fmt::format("expected {}", what));
    return text;
}

}  // namespace

// The monkey's seed is the bitwise complement of the game's, so the two differ: seed 1 gives 2^64
// - 2.
Script::Script(Playtest& playtest, std::ostream& printTo, TakeShot takeShot)
    : game(playtest), output(printTo), shoot(std::move(takeShot)), monkey(playtest, ~playtest.options.seed) {}

void Script::Run(std::istream& lines) {
    std::string line;
    // The quit flag is tested before a line is read, so the lines after a quit stay unread.
    // Skipped lines count too, which keeps the number equal to the line's place in the script.
    for (int number = 1; !game.GetHandset().GetDevice().quitRequested && std::getline(lines, line); ++number) {
        const auto [command, rest] = Split(Strings::Trimmed(line));
        if (command.empty() || command.starts_with('#')) continue;
        try {
            RunLine(command, rest);
        } catch (const std::exception& error) {
            // Catching std::exception gives errors from parsing, the bot or a screenshot the same
            // form as a failed command.
            throw PlaytestFailure(fmt::format("line {} ({}): {}", number, Strings::Trimmed(line), error.what()));
        }
        output.flush();
    }
}

void Script::RunLine(std::string_view command, std::string_view rest) {
    if (command == "wait") return game.Wait(Duration(rest));
    if (command == "until") return Until(rest);
    if (command == "tap") return game.Tap(Given(rest, "a name"));
    if (command == "drag") return Drag(rest);
    if (command == "type") return game.Type(rest);
    if (command == "suspend") return game.Suspend(Duration(rest));
    if (command == "online") return game.SetOnline(Count(rest, 1) == 1);
    if (command == "autoplay") return Bot(game).Autoplay(Count(rest));
    if (command == "monkey") return monkey.Play(Count(rest));
    if (command == "show") return Show();
    if (command == "shot") return shoot(std::string(Given(rest, "a file")));
    throw PlaytestFailure("unknown command");
}

void Script::Until(std::string_view rest) {
    // The name ends at the first blank here, whereas tap takes its whole argument as the name.
    const auto [name, timeout] = Split(Given(rest, "a name"));
    if (timeout.empty()) return game.Until(name);
    game.Until(name, Duration(timeout));
}

void Script::Drag(std::string_view rest) {
    constexpr double kMostScreenWidths = 1000;
    const auto [distance, seconds] = Split(rest);
    // The range is checked as a double, before narrowing to float.
    const double screenWidths = Number(distance, -kMostScreenWidths, kMostScreenWidths);
    game.Drag(float(screenWidths), Duration(seconds));
}

void Script::Show() {
    std::string objects;
    for (const auto& [name, text] : game.Shown()) {
        // Doubled braces print as single ones. An object without text gets no "text" key at all,
        // so an empty label can be told from a non-label.
        objects += fmt::format(R"({}{{"name": {}{}}})", objects.empty() ? "" : ", ", Json::Quote(name),
                               text ? R"(, "text": )" + Json::Quote(*text) : "");
    }
    output << fmt::format(R"({{"kind": "shown", "t": {:.3f}, "objects": [{}]}})", game.GetHandset().Clock(), objects)
           << '\n';
}
