/*
 * Reads the command line, builds the game definition from the data folder and runs it on the
 * desktop host. An exception thrown while playing becomes a message on the error stream and exit
 * code 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "content/Game.h"
#include "host/desktop/Desktop.h"
#include "host/standins/ProgramFolder.h"

namespace {

constexpr const char* kTitle = "Salvo Lane";

void Play(HandsetOptions options) {
    const AppDefinition game = DefineGame(options.dataFolder);
    // The folder is still empty here unless --save filled it.
    if (options.saveFolder.empty()) options.saveFolder = Desktop::DefaultSaveFolder();
    options.seed = std::random_device()();
    Desktop(kTitle, game, std::move(options)).Run();
}

}  // namespace

int main(int argc, char** argv) {
    HandsetOptions options{.dataFolder = DefaultDataFolder()};

    CLI::App commandLine("Salvo Lane: drag to steer a squad down the track, through the gates and past the monsters.");
    commandLine.add_option("--save", options.saveFolder, "Save folder (default: the user's own)")->type_name("DIR");
    commandLine.add_option("--data", options.dataFolder, "Data folder (default: beside the program)")->type_name("DIR");
    commandLine.set_version_flag("--version", std::string(kTitle) + " " SALVO_VERSION);
    // The macro returns from main by itself after --help, --version or a bad argument, so Play is
    // not reached then.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        Play(std::move(options));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "salvo: " << error.what() << '\n';
        return 1;
    }
}
