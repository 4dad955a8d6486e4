/*
 * Constructs the game without launching it, so the prefs are written before it starts.
 */
#include "bench/BenchGame.h"

#include <fstream>

#include "host/standins/ProgramFolder.h"

BenchGame::BenchGame(std::string_view savedJson)
    : game({.dataFolder = DefaultDataFolder(), .saveFolder = save.Path(), .reportsEvents = false}) {
    std::ofstream(save.Path() / "prefs.json") << savedJson;
}
