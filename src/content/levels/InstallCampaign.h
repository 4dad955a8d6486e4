#pragma once

class Data_Manager;
class LevelManager;
struct Campaign;

// Makes the templates of the levels, weapons and sceneries. Gives the data manager its asset, and the level manager its
// layouts, replay table and test mode.
void InstallCampaign(const Campaign& campaign, Data_Manager& dataManager, LevelManager& levelManager);
