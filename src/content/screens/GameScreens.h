#pragma once

class Node;
class UiManager;
struct InterfaceSettings;

// All of the game scene's interface, with its screen manager.
UiManager& BuildGameScreens(const InterfaceSettings& settings);

// Its parts, from back to front. Each adds itself to the canvas and hands the manager its objects.
void AddRunHud(Node& canvas, UiManager& ui);
void AddPausePanel(Node& canvas, UiManager& ui);
void AddSettingsPanel(Node& canvas, UiManager& ui);
void AddFailPanel(Node& canvas, UiManager& ui);
void AddWinPanel(Node& canvas, UiManager& ui);
void AddOfferPanels(Node& canvas, UiManager& ui);
void AddLevelTitle(Node& canvas, UiManager& ui);
void AddMenu(Node& canvas, UiManager& ui);
void AddOfferButtons(Node& canvas, UiManager& ui);
void AddSpendLabels(Node& canvas, UiManager& ui);
void AddShop(Node& canvas, UiManager& ui);
void AddWallet(Node& canvas, UiManager& ui);
void AddCoinFlight(Node& canvas, UiManager& ui);
void AddRewardPopup(Node& canvas, UiManager& ui);
