#pragma once

class UiManager;
struct InterfaceSettings;

// All of the game scene's interface, with its screen manager.
UiManager& BuildGameScreens(const InterfaceSettings& settings);
