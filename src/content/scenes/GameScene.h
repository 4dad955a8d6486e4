/*
 * Declares the game scene's builder; a reference needs only GameData's forward declaration.
 */
#pragma once

struct GameData;

void BuildGameScene(const GameData& data);
