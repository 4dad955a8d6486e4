#pragma once

class Node;
class UiManager;

// The coins that fly from the fail panel to the wallet, which is added first.
void AddCoinFlight(Node& canvas, UiManager& ui);
