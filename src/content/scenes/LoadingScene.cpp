#include "content/scenes/LoadingScene.h"

#include "content/data/GameData.h"
#include "content/screens/LoadingScreen.h"

void BuildLoadingScene(const GameData& data) { BuildLoadingScreen(data.interfaceSettings); }
