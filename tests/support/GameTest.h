#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "playtest/Playtest.h"
#include "playtest/TempFolder.h"

// The real game with an empty save folder and the shipped data. A test sets up its files, then launches.
class GameTest : public testing::Test {
protected:
    GameTest();

    // Merges `patch` into a file under this test's own copy of data/: objects merge, null removes, all else replaces.
    void PatchData(std::string_view file, std::string_view patch);
    void WriteData(std::string_view file, std::string_view text);
    // Each text is merged into a plain level: empty, 6 units a second, its landmark far away, its prices 10 and 20, and
    // a boss of 20 health whose attacks take 3 soldiers. All of them are replayed, in order.
    void UseLevels(const std::vector<std::string>& levels);
    // What the remote configuration answers for that key.
    void SetRemoteText(std::string_view key, std::string_view text);
    // The whole of prefs.json.
    void WriteSave(std::string_view json);

    // Gives consent if it is asked for, and waits until the level's menu is set up.
    void LaunchToMenu();
    // Quits first.
    void RelaunchToMenu();
    // Launches one scene in place of the game and runs its first frame.
    void LaunchScene(std::function<void()> build = [] {});

    // One field of each event of that kind, in order.
    std::vector<std::string> Reported(std::string_view kind, std::string_view field) const;
    // The names of the sounds played, in order.
    std::vector<std::string> Heard() const { return Reported("sound", "name"); }

    TempFolder save;
    TempFolder editedData;
    Playtest game;

private:
    std::filesystem::path OwnDataFile(std::string_view file);
};

// A launch with one empty scene.
class WorldTest : public GameTest {
protected:
    WorldTest() { LaunchScene(); }
};

std::string ReadWholeFile(const std::filesystem::path& file);
void WriteWholeFile(const std::filesystem::path& file, std::string_view text);
