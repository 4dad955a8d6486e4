#include "content/data/GameData.h"

#include "platform/storage/Json.h"

GameData LoadGameData(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw DataError("no data folder at " + folder.string());

    DataProblems problems;
    GameData data;
    data.ads = Json::ReadFile<AdsData>(folder / "ads.json", problems);
    data.campaign = LoadCampaign(folder, problems);
    data.interfaceSettings = Json::ReadFile<InterfaceSettings>(folder / "interface.json", problems);
    data.tuning = Json::ReadFile<Tuning>(folder / "tuning.json", problems);
    problems.ThrowIfAny();
    return data;
}
