#pragma once

struct GameData;

// The part of the game scene that is played: the managers, the pools, the squad and the camera.
void BuildRun(const GameData& data);
