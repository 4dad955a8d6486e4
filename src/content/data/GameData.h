#pragma once

#include <filesystem>

#include "ab_testing/AbTestData.h"
#include "content/data/AdsData.h"
#include "content/data/Campaign.h"
#include "content/data/InterfaceSettings.h"
#include "content/data/Tuning.h"
#include "dev_panel/KV_BuildConfig.h"

// Everything that the designers edit under data/, read and checked. It outlives the launch and never changes.
struct GameData {
    KV::AbTesting::AbTestData abTests;
    Kv::BuildConfg::KV_BuildConfig buildConfig;
    AdsData ads;
    Campaign campaign;
    InterfaceSettings interfaceSettings;
    Tuning tuning;
};

// Throws a DataError that lists every problem by file and field.
GameData LoadGameData(const std::filesystem::path& folder);
