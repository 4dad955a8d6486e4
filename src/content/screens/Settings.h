#pragma once

class Node;
class UiManager;

void AddSettingsPanel(Node& canvas, UiManager& ui);
// It has the same three switches.
void AddPausePanel(Node& canvas, UiManager& ui);
