#pragma once

class Node;
class UiManager;

// The start control, the upgrade cards and the ways to the settings and the shop.
void AddMenu(Node& canvas, UiManager& ui);
