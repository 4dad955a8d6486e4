/*
 * Declares the loading scene's builder; a reference needs only GameData's forward declaration.
 */
#pragma once

struct GameData;

void BuildLoadingScene(const GameData& data);
