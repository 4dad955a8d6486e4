#pragma once

class Playtest;

// What the bot does between runs. Both throw a PlaytestFailure when the game does not respond.

// Gets from wherever the game is to the menu, with nothing over it. It gives consent, closes advertisements, offers and
// panels, replays after a loss and abandons a run that is under way. It takes no pack and no reward.
void ReturnToMenu(Playtest& game);

// Spends the coins, always on the cheapest upgrade.
void BuyUpgrades(Playtest& game);
