/*
 * Sets up a playtest from the command line and runs the script from standard input. Events and the
 * script's own output share standard output, one JSON object a line. Errors thrown while playing
 * end up in main, which prints them to standard error and returns 1.
 */
#include <cstdio>
#include <iostream>
#include <optional>

#include <CLI/CLI.hpp>

#include "host/desktop/Offscreen.h"
#include "host/standins/ProgramFolder.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"
#include "playtest/TempFolder.h"

namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 16, kLargest = 4096;
    int width = 0, height = 0;
    char extra = 0;
    // The %c catches trailing text: "540x960" fills two fields, "540x960p" three and "540" one, so
    // only the first passes. Five digits at most keep both numbers within int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw std::runtime_error("--size takes a width and a height, such as 540x960");
    }
    return {width, height};
}

void Play(PlaytestOptions options) {
    // Declared before the game, so it is destroyed after it and the save folder outlives the game.
    std::optional<TempFolder> scratchSave;
    if (options.saveFolder.empty()) options.saveFolder = scratchSave.emplace().Path();
    options.onEvent = [](const HostEvent& event) { std::cout << event.ToJson() << '\n'; };

    Playtest game(std::move(options));
    game.Launch();
    std::optional<Offscreen> screen;  // A script without shots needs no graphics driver.
    const auto shoot = [&](const std::string& file) {
        if (!screen) screen.emplace();
        screen->Draw(game.GetHandset());
        screen->WritePng(file);
    };
    Script(game, std::cout, shoot).Run(std::cin);
}

}  // namespace

int main(int argc, char** argv) {
    PlaytestOptions options{.dataFolder = DefaultDataFolder()};
    std::string size = "540x960";

    CLI::App commandLine("Plays Salvo Lane by a script on standard input, on a simulated clock and with no display.");
    commandLine.add_option("--save", options.saveFolder, "Save folder (default: an empty one, removed afterwards)");
    commandLine.add_option("--data", options.dataFolder, "Data folder");
    commandLine.add_option("--seed", options.seed, "Seed of all randomness")->capture_default_str();
    commandLine.add_option("--size", size, "Screen size in pixels")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.screenSize = ParseSize(size);
        Play(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        // Flushing first puts the events ahead of the error when both streams go to one terminal.
        std::cout.flush();
        std::cerr << "salvo-playtest: " << error.what() << '\n';
        return 1;
    }
}
