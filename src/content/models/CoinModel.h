#pragma once

#include "platform/core/Math.h"

class Node;

// Stands on its edge, with its faces along z.
void AddCoinModel(Node& parent, Vec3 position, float diameter);

// A template of the coin on a prize crate, which shows it at scale 3.
Node& CreateCoinPrize();
