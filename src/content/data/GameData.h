#pragma once

#include <filesystem>

#include "content/data/AdsData.h"
#include "content/data/Campaign.h"
#include "content/data/InterfaceSettings.h"

// Everything that the designers edit under data/, read and checked. It outlives the launch and never changes.
struct GameData {
    AdsData ads;
    Campaign campaign;
    InterfaceSettings interfaceSettings;
};

// Throws a DataError that lists every problem by file and field.
GameData LoadGameData(const std::filesystem::path& folder);
