/*
 * Loads the weapon and gate tables, then the list of level names, then each level's file. The
 * order matters: a level is read against the weapons already loaded, and the play order is checked
 * against the number of names. Problems are gathered rather than thrown, so reading goes on after
 * a mistake and one launch can report many.
 */
#include "content/data/Campaign.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "content/data/GateTable.h"
#include "content/data/WeaponTable.h"
#include "platform/storage/Json.h"

namespace {

constexpr std::size_t kMostLevels = 100;
constexpr std::size_t kLongestFileName = 64;

// Nothing that could lead out of the levels folder.
bool IsPlainName(std::string_view name) {
    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    return !name.empty() && name.size() <= kLongestFileName && std::ranges::all_of(name, isPlain);
}

// Empty if the list was refused.
std::vector<std::string> ReadLevelNames(JsonReader& json) {
    std::vector<std::string> names;
    if (!json.Required("levels", names)) return {};
    if (names.empty() || names.size() > kMostLevels) {
        json.Refuse("levels", fmt::format("must name 1 to {} levels", kMostLevels));
        return {};
    }
    // Goes on after a bad name to report the others too. Bad names stay in the list, so the count
    // still matches the indices in the file.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (IsPlainName(names[i])) continue;
        json.Refuse(fmt::format("levels[{}]", i), "must be a file's name, in letters, digits, - and _");
    }
    return names;
}

void ReadPlayOrder(JsonReader& json, Campaign& campaign, int levelCount) {
    const auto checkIndex = [&](std::string_view field, int index) {
        // A count of 0 means the list itself was refused, and complaining about each index as well
        // would bury that. With 3 levels, 0 to 2 pass.
        if (levelCount == 0 || (index >= 0 && index < levelCount)) return;
        json.Refuse(field, fmt::format("must be the index of a level, from 0 to {}", levelCount - 1));
    };

    std::vector<int>& replays = campaign.randomPlayedLevels;
    if (json.Required("randomPlayedLevels", replays) && replays.empty()) {
        json.Refuse("randomPlayedLevels", "must hold at least one level");
    }
    for (std::size_t i = 0; i < replays.size(); ++i) checkIndex(fmt::format("randomPlayedLevels[{}]", i), replays[i]);

    json.Optional("testing", campaign.testing);
    if (json.Optional("Level", campaign.Level)) checkIndex("Level", campaign.Level);
}

}  // namespace

Campaign LoadCampaign(const std::filesystem::path& dataFolder, DataProblems& problems) {
    Campaign campaign;
    Json::VisitFile(dataFolder / "weapons.json", problems,
                    [&](JsonReader& json) { campaign.WeaponsData = ReadWeaponTable(json); });
    Json::VisitFile(dataFolder / "gates.json", problems,
                    [&](JsonReader& json) { campaign.gatePositioningData = ReadGateTable(json); });

    std::vector<std::string> levelNames;
    Json::VisitFile(dataFolder / "campaign.json", problems, [&](JsonReader& json) {
        levelNames = ReadLevelNames(json);
        ReadPlayOrder(json, campaign, int(levelNames.size()));
    });

    for (const std::string& name : levelNames) {
        // Already reported by ReadLevelNames; it must not become part of a path.
        if (!IsPlainName(name)) continue;
        Json::VisitFile(dataFolder / "levels" / (name + ".json"), problems, [&](JsonReader& json) {
            campaign.levels.push_back(ReadLevelPlan(json, campaign.WeaponsData));
            // Taken after the push, so the first level gets 0 and number and position agree even
            // when a name was skipped.
            campaign.levels.back().data.LevelNumber = int(campaign.levels.size()) - 1;
        });
    }
    return campaign;
}
