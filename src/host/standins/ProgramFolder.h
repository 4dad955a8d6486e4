#pragma once

#include <filesystem>

// The build puts the data and the font beside the program, so they are found from any working folder.
std::filesystem::path DefaultDataFolder();
std::filesystem::path FontFile();
