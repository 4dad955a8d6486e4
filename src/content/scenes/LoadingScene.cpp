#include "content/scenes/LoadingScene.h"

#include "content/data/GameData.h"

void BuildLoadingScene(const GameData&) {}
