#pragma once

class Node;
class UiManager;

void AddShop(Node& canvas, UiManager& ui);
// Hands over the shop's diamonds, and is added after it.
void AddRewardPopup(Node& canvas, UiManager& ui);
