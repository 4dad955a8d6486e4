/*
 * Prepares the files that a launch reads and brings the game to a known state. Data edits go to a
 * private copy of the data folder, made at the first edit, while saves go to a temporary folder of
 * their own. A test writes its files first and launches afterwards, either the whole game up to
 * its menu or one scene in its place. What happened is then read back from the host's events.
 */
#include "support/GameTest.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "host/standins/ProgramFolder.h"
#include "platform/storage/Disk.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlainLevel = R"({
    "levelDetail": {"name": "Test", "level": 0}, "envType": "City", "defFireRateAmount": 10, "defDamageAmount": 20,
    "MonsterData": {"MonsterHP": 20, "monsterKillLimit": 3}, "layout": {"moveSpeed": 6, "landMark": 150}})";

}  // namespace

// Uses `save`, so the folders have to stay declared before `game`; that order also destroys the
// game before its folders.
GameTest::GameTest() : game({.dataFolder = DefaultDataFolder(), .saveFolder = save.Path()}) {}

fs::path GameTest::OwnDataFile(std::string_view file) {
    // Copies once: after the first edit the option already names the private folder. Tests that
    // edit nothing read the shipped folder directly.
    if (game.options.dataFolder != editedData.Path()) {
        fs::copy(fs::canonical(game.options.dataFolder), editedData.Path(), fs::copy_options::recursive);
        game.options.dataFolder = editedData.Path();
    }
    return editedData.Path() / file;
}

void GameTest::PatchData(std::string_view file, std::string_view patch) {
    // In the order written, as a designer would have it.
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(ReadWholeFile(OwnDataFile(file)));
    document.merge_patch(nlohmann::ordered_json::parse(patch));
    WriteData(file, document.dump(2));
}

void GameTest::WriteData(std::string_view file, std::string_view text) { WriteWholeFile(OwnDataFile(file), text); }

// Needs at least one level. With none, `campaign` stays null, and merging null replaces the whole
// campaign file.
void GameTest::UseLevels(const std::vector<std::string>& levels) {
    nlohmann::json campaign;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string name = "test" + std::to_string(i);
        // The plain level has to be written first, because PatchData reads the file it merges into
        // and throws if there is none.
        WriteData("levels/" + name + ".json", kPlainLevel);
        PatchData("levels/" + name + ".json", levels[i]);
        campaign["levels"].push_back(name);
        campaign["randomPlayedLevels"].push_back(i);
    }
    // Merging replaces arrays whole, so the shipped levels drop out. Two levels give the names
    // test0 and test1 and the replay order 0, 1.
    PatchData("campaign.json", campaign.dump());
}

void GameTest::SetRemoteText(std::string_view key, std::string_view text) {
    PatchData("host/remote_config.json", nlohmann::json{{std::string(key), text}}.dump());
}

void GameTest::WriteSave(std::string_view json) { WriteWholeFile(save.Path() / "prefs.json", json); }

void GameTest::LaunchToMenu() {
    // Drops the one-scene definition that an earlier LaunchScene may have left, so the real game
    // starts.
    game.options.app.reset();
    game.Launch();
    // One frame lets the consent panel appear before it is looked for. After a completed loading
    // it is absent, hence the condition.
    game.Step();
    if (game.IsShown("OnClickConsent")) game.Tap("OnClickConsent");
    // An offer may open over the menu, and hides it.
    if (!game.WaitFor([this] { return game.IsShown("Menu") || game.IsShown("IapPopPanelsHolder"); })) {
        throw PlaytestFailure("the game did not get to its menu");
    }
}

void GameTest::RelaunchToMenu() {
    game.Quit();
    LaunchToMenu();
}

void GameTest::LaunchScene(std::function<void()> build) {
    game.options.app = AppDefinition{.scenes = {std::move(build)}};
    game.Relaunch();
    game.Step();
}

std::vector<std::string> GameTest::Reported(std::string_view kind, std::string_view field) const {
    std::vector<std::string> values;
    for (const HostEvent& event : game.Events(kind)) values.push_back(event.Text(field));
    return values;
}

std::string ReadWholeFile(const fs::path& file) {
    std::optional<std::string> text = ReadSmallFile(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    return std::move(*text);
}

void WriteWholeFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    // Binary mode keeps line ends as given. The stream is a temporary, so the file is closed
    // before the next statement can read it.
    std::ofstream(file, std::ios::binary) << text;
}
