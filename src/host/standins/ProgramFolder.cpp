/*
 * Finds files beside the executable through Linux's /proc/self/exe link; read_symlink throws if it
 * cannot be read.
 */
#include "host/standins/ProgramFolder.h"

namespace {
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
}  // namespace

std::filesystem::path DefaultDataFolder() { return ProgramFolder() / "data"; }

std::filesystem::path FontFile() { return ProgramFolder() / "font" / "font.otf"; }
