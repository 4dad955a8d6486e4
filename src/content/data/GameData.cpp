/*
 * Reads each data file into one GameData. Problems from all of them collect in a single list,
 * which is thrown only after the last file, so designers see their mistakes together.
 */
#include "content/data/GameData.h"

#include "platform/storage/Json.h"

GameData LoadGameData(const std::filesystem::path& folder) {
    // Checked first, or each file would be reported on its own.
    if (!std::filesystem::is_directory(folder)) throw DataError("no data folder at " + folder.string());

    DataProblems problems;
    GameData data;
    data.abTests = Json::ReadFile<KV::AbTesting::AbTestData>(folder / "ab_tests.json", problems);
    data.buildConfig = Json::ReadFile<Kv::BuildConfg::KV_BuildConfig>(folder / "KV_BuildConfig.json", problems);
    data.ads = Json::ReadFile<AdsData>(folder / "ads.json", problems);
    data.campaign = LoadCampaign(folder, problems);
    data.interfaceSettings = Json::ReadFile<InterfaceSettings>(folder / "interface.json", problems);
    data.tuning = Json::ReadFile<Tuning>(folder / "tuning.json", problems);
    problems.ThrowIfAny();
    return data;
}
