/*
 * Makes a fresh temporary folder and removes it with its contents on destruction.
 */
#include "playtest/TempFolder.h"

#include <cstdlib>
#include <string>

#include "platform/storage/OpenFile.h"

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "salvo-XXXXXX";
    // mkdtemp overwrites the X's inside name itself.
    if (!mkdtemp(name.data())) ThrowFileError(name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
