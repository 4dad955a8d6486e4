#pragma once

#include <filesystem>
#include <vector>

#include "content/data/LevelPlan.h"

class DataProblems;

// The designers' tables and levels: campaign.json, weapons.json, gates.json and the files of levels/.
struct Campaign {
    std::vector<WeaponData> WeaponsData;
    std::vector<GatePositionData> gatePositioningData;
    // A level's position is its LevelNumber.
    std::vector<LevelPlan> levels;
    std::vector<int> randomPlayedLevels;
    bool testing = false;
    int Level = 0;
};

// Fit to be played only if no problem was added.
Campaign LoadCampaign(const std::filesystem::path& dataFolder, DataProblems& problems);
