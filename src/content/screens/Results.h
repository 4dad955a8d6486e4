#pragma once

class Node;
class UiManager;

// How a run ends. The win panel echoes an amount of the fail panel, and is added after it.
void AddFailPanel(Node& canvas, UiManager& ui);
void AddWinPanel(Node& canvas, UiManager& ui);
