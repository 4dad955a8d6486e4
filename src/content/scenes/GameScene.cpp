#include "content/scenes/GameScene.h"

#include "content/data/GameData.h"
#include "content/screens/GameScreens.h"

void BuildGameScene(const GameData& data) { BuildGameScreens(data.interfaceSettings); }
