#pragma once

class Node;
class UiManager;

// The pack offers: a panel for each.
void AddOfferPanels(Node& canvas, UiManager& ui);
// Puts a button for each of those panels on the menu.
void AddOfferButtons(UiManager& ui);
