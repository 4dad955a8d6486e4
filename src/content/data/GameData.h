#pragma once

#include <filesystem>

#include "content/data/AdsData.h"
#include "content/data/Campaign.h"
#include "content/data/InterfaceSettings.h"
#include "content/data/Tuning.h"

// Everything that the designers edit under data/, read and checked. It outlives the launch and never changes.
struct GameData {
    AdsData ads;
    Campaign campaign;
    InterfaceSettings interfaceSettings;
    Tuning tuning;
};

// Throws a DataError that lists every problem by file and field.
GameData LoadGameData(const std::filesystem::path& folder);
