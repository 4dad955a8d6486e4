/*
 * Feeds the game randomly damaged copies of its own data files, one file at a time, and accepts
 * two outcomes: a refusal at launch that names the file, or a level that plays through without an
 * exception. A round seeds the random stream from the file name and round number, mutates the JSON
 * tree and sometimes its text, writes a matching save, launches and plays, then restores the file.
 * The order matters, since every draw after the seeding comes from that one stream.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "host/standins/ProgramFolder.h"
#include "platform/storage/DataProblems.h"
#include "support/PlayableTest.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Among them the bounds that the readers set, since what only just passes is the most likely to stall a run.
const json kNumbers =
    json::parse(R"([0, 1, -1, 2, 3, 4, -4, 8, 12, 30, 38, 40, 50, 60, 150, 600, 1000, 3600, 5000, 9999, -9999,
    10000000, 1000000000, 2147483647, -2147483648, 18446744073709551615, 0.001, 0.05, 0.1, 0.2, 0.5, 1e-45, 3.4e38, -3.4e38, 1e308])");
const json kOthers = json::parse(R"([null, true, false, "", "../x", "{0}<color=\u0000", [], [[]], [0], {}, {"": {}}])");

std::vector<std::string> DataFiles() {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DefaultDataFolder())) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(DefaultDataFolder()));
    }
    // Directory iteration has no set order; sorting gives the same sequence of runs everywhere.
    std::ranges::sort(files);
    return files;
}

// Lists the value itself and all values nested in it, so the whole document may be picked too. The
// pointers hold until the tree is changed.
void CollectValues(json& value, std::vector<json*>& found) {
    found.push_back(&value);
    if (!value.is_structured()) return;
    for (json& part : value) CollectValues(part, found);
}

class MutatedData : public PlayableTest {
protected:
    std::string Mutate(const std::string& text) {
        json document = json::parse(text);
        for (int changes = AnyOf(std::array{1, 1, 2, 3}); changes > 0; --changes) ChangeOneValue(document);
        std::string mutant = document.dump();

        // A dumped tree is always valid JSON, so broken syntax and repeated keys have to be made
        // in the text. The three chances add up to 1 - 0.97 * 0.97 * 0.97, or nearly 9% of the
        // mutants.
        const int place = random.Index(int(mutant.size()));
        if (random.Chance(0.03f)) {
            mutant.resize(place);
        } else if (random.Chance(0.03f)) {
            mutant[place] = char(random.Next());
        } else if (random.Chance(0.03f)) {
            RepeatAKey(mutant, place);
        }
        return mutant;
    }

    // Puts the player in the level of that file, or in any, with upgrades bought at random.
    void WriteSaveFor(const fs::path& file) {
        // Read from the default folder, so this works even when campaign.json is the damaged file.
        // For a file that is no level, the index may reach twice the number of levels, which takes
        // in play beyond the last one.
        const json levels = json::parse(ReadWholeFile(DefaultDataFolder() / "campaign.json")).at("levels");
        const auto named = std::find(levels.begin(), levels.end(), file.stem().string());
        const int level = named != levels.end() ? int(named - levels.begin()) : random.Index(2 * int(levels.size()));
        WriteSave(json{{"Tarvo_Brin_Level", level}, {"FireRate", random.Index(43)}, {"Damage_Rate", random.Index(33)}}
                      .dump());
    }

private:
    void ChangeOneValue(json& document) {
        // Gathered anew for every change, since the change before may have moved or destroyed the
        // values pointed to.
        std::vector<json*> values;
        CollectValues(document, values);
        json& value = *AnyOf(values);
        if (random.Chance(0.15f)) {
            value = AnyOf(random.Chance(0.7f) ? kOthers : kNumbers);
        } else if (value.is_number()) {
            value = AnyOf(kNumbers);
        } else if (value.is_boolean()) {
            value = !value.get<bool>();
        } else if (value.is_structured() && !value.empty()) {
            ChangeParts(value);
        } else {
            // Strings, nulls and empty containers take over another value of the same type from
            // the document. The value itself stays in the list, so there is one to pick. It is
            // copied before the assignment because the picked container may enclose the one being
            // replaced.
            std::erase_if(values, [&](const json* other) { return other->type() != value.type(); });
            value = json(*AnyOf(values));
        }
    }

    // Removes a part, and may put it back under another key, in another place, or twice.
    void ChangeParts(json& whole) {
        const auto chosen = std::next(whole.begin(), random.Index(int(whole.size())));
        const json part = *chosen;
        const std::string key = whole.is_object() ? chosen.key() : "";
        whole.erase(chosen);
        // In a list, 0 copies drop the part, 1 moves it and 2 double it. In an object, 2 put it
        // back under a misspelt key, and 0 or 1 drop it.
        const int copies = random.Index(3);
        if (whole.is_array()) {
            whole.insert(whole.begin() + random.Index(int(whole.size()) + 1), copies, part);
        } else if (copies == 2) {
            whole[key + "s"] = part;
        }
    }

    // Takes the next key at or after the position and puts it in front of itself with another
    // value: {"a":1} may become {"a":null,"a":1}. Without a key further on, the text stays as it
    // is.
    void RepeatAKey(std::string& text, int from) {
        const std::size_t end = text.find("\":", from);
        if (end == std::string::npos) return;
        const std::size_t start = text.rfind('"', end - 1);
        text.insert(start, text.substr(start, end + 2 - start) + AnyOf(kOthers).dump() + ",");
    }
};

TEST_F(MutatedData, IsRefusedByNameOrCanBePlayed) {
    int refused = 0, played = 0;
    for (const int round : Soak::Rounds(4)) {
        for (const std::string& file : DataFiles()) {
            random = RandomStream(std::hash<std::string>()(file) + round);
            const std::string original = ReadWholeFile(DefaultDataFolder() / file);
            const std::string mutant = Mutate(original);
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << file << ": " << mutant);
            WriteData(file, mutant);
            WriteSaveFor(file);
            try {
                game.Launch();
                // An exception during play is caught and recorded as a failure here, so the
                // handler below sees refusals from the launch alone.
                EXPECT_NO_THROW(PlayALevel(random.Chance(0.5f) ? Bot::Steering::On : Bot::Steering::Off));
                ++played;
            } catch (const DataError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(file));
                ++refused;
            }
            game.Quit();
            WriteData(file, original);
        }
    }
    RecordProperty("refused", refused);
    RecordProperty("played", played);
}

}  // namespace
