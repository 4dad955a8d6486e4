#pragma once

class Node;
class UiManager;

// What stands along the top of the screen.

void AddLevelTitle(Node& canvas, UiManager& ui);
// The pause button, the progress bar and what the run has earned.
void AddRunHud(Node& canvas, UiManager& ui);
// The player's coins and diamonds, and the labels that show what was just spent of them.
void AddWallet(Node& canvas, UiManager& ui);
void AddSpendLabels(Node& canvas, UiManager& ui);
