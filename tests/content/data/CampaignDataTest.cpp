/*
 * Checks how campaign tables and level files are read, and that faulty ones stop the game from
 * starting with a message naming the file and the field. The fixture sets up a campaign of one
 * small, valid level, and the tests patch it. Tests of derived values load the campaign directly,
 * while tests of refusal relaunch the game and search the text of the error it throws.
 */
#include <gmock/gmock.h>

#include "content/data/Campaign.h"
#include "platform/storage/Json.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kLevelFile = "levels/small.json";
constexpr const char* kSoundLevel = R"({
    "levelDetail": {"name": "Small", "level": 0}, "envType": "City", "defFireRateAmount": 5, "defDamageAmount": 5,
    "MonsterData": {"MonsterHP": 10, "monsterKillLimit": 1},
    "gateDatas": [{"gate_Id": 4, "type": "Gate_3", "gates": [5, 0, -2]}],
    "layout": {"moveSpeed": 6, "landMark": 100}})";

class CampaignData : public GameTest {
protected:
    // The level list and the replay list must agree: with one level, 0 is the sole valid entry in
    // randomPlayedLevels, and the tables test expects [0, 1] to be refused at its second place.
    CampaignData() {
        WriteData(kLevelFile, kSoundLevel);
        PatchData("campaign.json", R"({"levels": ["small"], "randomPlayedLevels": [0]})");
    }

    // Patches pile up: fields that are not named keep what the level file already holds, including
    // what an earlier call put there.
    void PatchLayout(const std::string& fields) { PatchData(kLevelFile, R"({"layout": {)" + fields + "}}"); }

    // Reads the edited folder without starting a game. Problems are gathered during the load and
    // thrown before the campaign is returned, so a test cannot go on with a faulty one.
    Campaign Load() {
        DataProblems problems;
        Campaign campaign = LoadCampaign(editedData.Path(), problems);
        problems.ThrowIfAny();
        return campaign;
    }

    // What the game is refused with at its start; empty if it starts.
    std::string Complaints() {
        try {
            game.Relaunch();
            return "";
        } catch (const DataError& error) {
            return error.what();
        }
    }

    // Expects the patched file to be refused, then puts its former text back, so that a case meets
    // its own fault alone and not those of the cases before it. The file name is part of the
    // match, so a complaint about another file does not count.
    void ExpectRefused(const std::string& file, const std::string& patch, const std::string& problem) {
        const std::string original = ReadWholeFile(editedData.Path() / file);
        PatchData(file, patch);
        EXPECT_THAT(Complaints(), HasSubstr(file + ": " + problem)) << patch;
        WriteData(file, original);
    }
};

TEST_F(CampaignData, ALineBecomesAFormation) {
    // Three columns one apart around x = 1 stand at 0, 1 and 2, and two rows lie two apart in z.
    // The wedge sets the outer columns back by 1, so the rows read 1, 0, 1 and 3, 2, 3. The places
    // leave out the spawner's own z of 20.
    PatchLayout(R"("obstacles": [{"z": 20, "obstacle": "AiSolider", "x": 1, "columns": 3, "rows": 2,
                                  "spacing": [1, 2], "shape": "Wedge"}])");
    EXPECT_THAT(Load().levels[0].layout.obstacles[0].formation.Places(),
                ElementsAre(Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(2, 0, 1), Vec3(0, 0, 3), Vec3(1, 0, 2), Vec3(2, 0, 3)));
}

// The run stops 14 short of the landmark and 6 short of a final boss: 100 - 14 = 86, then 60 - 6 =
// 54, then 54 - 14 = 40. The monster at 30 is marked as an in-level one and so does not end the
// run.
TEST_F(CampaignData, TheRunEndsAtTheFinalBossOrTheLandmarkWhicheverComesFirst) {
    EXPECT_EQ(Load().levels[0].layout.RunLength(), 86);
    PatchLayout(R"("obstacles": [{"z": 30, "obstacle": "AiMonster", "isInLevelMonster": true, "Hits": 5},
                                 {"z": 60, "obstacle": "AiMonster"}])");
    EXPECT_EQ(Load().levels[0].layout.RunLength(), 54);
    PatchLayout(R"("landMark": 54)");
    EXPECT_EQ(Load().levels[0].layout.RunLength(), 40);
}

TEST_F(CampaignData, RefusesFaultyTables) {
    // The problem text is matched right after the file name, so an entry holding just a path pins
    // the field and leaves the wording free. Level names become files in the levels folder, and
    // "../tuning" would lead out of it to another table.
    const struct {
        const char *file, *patch, *problem;
    } cases[] = {
        {"weapons.json", R"({"WeaponsData": []})", "WeaponsData: must hold at least one"},
        {"weapons.json", R"({"WeaponsData": [{"level": 7}, {"level": 7}]})", "WeaponsData[1].level: must be above"},
        {"weapons.json", R"({"WeaponsData": [{"weaponMesh": "Bow"}]})", "WeaponsData[0].weaponMesh"},
        {"weapons.json", R"({"WeaponsData": [{"vfxColorData": {"gradients": [["#FFFFFF"]]}}]})",
         "WeaponsData[0].vfxColorData.gradients"},
        {"gates.json", R"({"gatePositioningData": []})", "gatePositioningData: must hold one row for Lane1"},
        {"campaign.json", R"({"levels": []})", "levels"},
        {"campaign.json", R"({"levels": ["../tuning"]})", "levels[0]"},
        {"campaign.json", R"({"randomPlayedLevels": []})", "randomPlayedLevels"},
        {"campaign.json", R"({"randomPlayedLevels": [0, 1]})", "randomPlayedLevels[1]"},
        {"campaign.json", R"({"Level": -1})", "Level"},
    };
    // The untouched data must start first; otherwise a refusal below could come from the fixture
    // itself.
    ASSERT_EQ(Complaints(), "");
    for (const auto& [file, patch, problem] : cases) ExpectRefused(file, patch, problem);
}

TEST_F(CampaignData, RefusesFaultyLevels) {
    // Objects in a patch are merged, lists are replaced and null takes a field away, which is how
    // the case without a landMark is made. The landMark of 4000 is reported under moveSpeed,
    // because distance and speed together decide whether the squad arrives.
    const struct {
        const char *patch, *problem;
    } cases[] = {
        {R"({"levelDetail": {"level": 12}})", "levelDetail.level"},
        {R"({"defDamageAmout": 5})", "defDamageAmout: is not a known field"},
        {R"({"MonsterData": {"monsterKillLimit": 0}})", "MonsterData.monsterKillLimit"},
        {R"({"gateDatas": [{"gate_Id": 1, "type": "Gate_3", "gates": [1, 2]}]})", "gateDatas[0].gates: must hold 3"},
        {R"({"gateDatas": [{"gate_Id": 1}, {"gate_Id": 1}]})", "gateDatas[1].gate_Id: is used twice"},
        {R"({"layout": {"landMark": null}})", "layout: needs a landMark or a final boss"},
        {R"({"layout": {"landMark": 10}})", "layout.landMark"},
        {R"({"layout": {"landMark": 4000}})", "layout.moveSpeed: must bring the squad to the end"},
        {R"({"layout": {"IsAllowToMove": false, "moveSpeed": 11}})", "layout.moveSpeed"},
        {R"({"layout": {"GatesAndHurdle": []}})", "layout.GatesAndHurdle: is not a known field"},
        {R"({"layout": {"IsAllowToMove": false, "obstacles": [{"z": 20, "obstacle": "AiMonster"}]}})",
         "layout.obstacles[0].obstacle: belongs in BossSpawner"},
    };
    for (const auto& [patch, problem] : cases) ExpectRefused(kLevelFile, patch, problem);
}

TEST_F(CampaignData, RefusesFaultySpawners) {
    const struct {
        std::string spawner, field;
    } cases[] = {
        {R"("z": 19, "obstacle": "AiSolider")", "z"},
        {R"("z": 30, "obstacle": "Tank")", "obstacle"},
        {R"("z": 30, "obstacle": "Gate", "gate_Id": 5)", "gate_Id"},
        {R"("z": 30, "obstacle": "AiSolider", "Hits": 3)", "Hits"},
        {R"("z": 30, "obstacle": "AiSolider", "rows": 1000000)", "rows"},
        {R"("z": 30, "obstacle": "AiSolider", "x": 3, "columns": 4)", "x"},
        {R"("z": 30, "obstacle": "AiMonster", "WeaponLevel": 3)", "WeaponLevel"},
        {R"("z": 30, "obstacle": "AiMonster", "isInLevelMonster": true)", "Hits"},
        {R"("z": 30, "obstacle": "Barrel_1", "Hits": 5, "prize": "Coin")", "prize"},
        {R"("z": 30, "obstacle": "PrizeCrate", "Hits": 5, "prize": "Weapon", "WeaponLevel": 2)", "WeaponLevel"},
    };
    for (const auto& [spawner, field] : cases) {
        // A harmless spawner goes first, so the faulty one has index 1 and the index in the
        // message is checked as well. The closing colon keeps a short name such as "x" from
        // matching the start of a longer one.
        ExpectRefused(kLevelFile, R"({"layout": {"obstacles": [{"z": 20, "obstacle": "None"}, {)" + spawner + "}]}}",
                      "layout.obstacles[1]." + field + ":");
    }
}

// The same 81 spawners at one spot are accepted at the fixture's moveSpeed of 6 and refused at 40,
// so the limit depends on speed as well as on number. The last patch can name the speed alone
// because the spawners are already in the file.
TEST_F(CampaignData, RefusesABossThatWouldAppearBehindTheSquad) {
    std::string spawners = R"({"z": 60, "obstacle": "AiMonster"})";
    for (int i = 0; i < 80; ++i) spawners = R"({"z": 60, "obstacle": "None"},)" + spawners;
    PatchLayout(R"("obstacles": [)" + spawners + "]");
    EXPECT_EQ(Complaints(), "");
    ExpectRefused(kLevelFile, R"({"layout": {"moveSpeed": 40}})", "layout: has too many spawners");
}

TEST_F(CampaignData, ListsEveryProblemAndLeavesTheSaveAlone) {
    // The faults lie in three files and differ in kind: broken syntax, a missing level, an unknown
    // name and a number given as text. Loading must carry on past each of them to report all four.
    WriteData("weapons.json", "{");
    PatchData("campaign.json", R"({"levels": ["absent", "small"]})");
    PatchData(kLevelFile, R"({"envType": "Moon", "defFireRateAmount": "5"})");

    const std::string complaints = Complaints();
    for (const char* problem :
         {"weapons.json: is not JSON", "absent.json: is missing", "small.json: envType", "small.json: defFireRate"}) {
        EXPECT_THAT(complaints, HasSubstr(problem));
    }
    // The refusal has to come before anything is written to the save folder.
    EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

}  // namespace
