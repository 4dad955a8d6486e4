#pragma once

#include <filesystem>
#include <vector>

#include "content/data/LevelPlan.h"
#include "content/data/WeaponTier.h"

class DataProblems;

// The designers' tables and levels: campaign.json, weapons.json, gates.json and the files of levels/.
struct Campaign {
    std::vector<WeaponTier> weapons;
    std::vector<GatePositionData> gatePositioningData;
    // A level's position is its LevelNumber.
    std::vector<LevelPlan> levels;
    std::vector<int> randomPlayedLevels;
    bool testing = false;
    int Level = 0;
};

// Fit to be played only if no problem was added.
Campaign LoadCampaign(const std::filesystem::path& dataFolder, DataProblems& problems);
