#include "content/scenes/GameScene.h"

#include "content/data/GameData.h"

void BuildGameScene(const GameData&) {}
