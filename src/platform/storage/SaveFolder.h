#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/storage/Disk.h"
#include "platform/storage/PrefValues.h"

class OpenFile;

// Takes one line for the player about the save. It is called from the save writer's thread too.
using SaveWarning = std::function<void(const std::string& line)>;

// The files of the preference store: prefs.json, and prefs.previous.json, which is the good save before it.
class SaveFolder {
public:
    // Makes the folder and locks it. Throws when it cannot, or when another copy of the game has it.
    SaveFolder(std::filesystem::path path, std::unique_ptr<Disk> saveDisk);
    ~SaveFolder();

    struct Loaded {
        PrefValues values;
        // The file was damaged and has been set aside; the values are those of the previous one, if that is good.
        bool recovered = false;
    };

    Loaded Load(const SaveWarning& warn);
    // Throws when it fails, leaving a whole save.
    void Save(const PrefValues& values);

private:
    std::filesystem::path SetAsideDamagedFile() const;

    std::filesystem::path folder;
    std::unique_ptr<Disk> disk;
    std::unique_ptr<OpenFile> lock;
    std::string lastGoodText;
};
