/*
 * Assembles the game scene from one GameData: the run, the sound rig with its place in the start
 * order, the screens and, if the build configuration asks for them, the testing objects.
 */
#include "content/scenes/GameScene.h"

#include "content/ads/TimedScreens.h"
#include "content/data/GameData.h"
#include "content/devtools/DevTools.h"
#include "content/scenes/ExecutionOrder.h"
#include "content/scenes/Run.h"
#include "content/screens/GameScreens.h"
#include "content/sounds/SoundRig.h"
#include "presentation/sound/SoundManager.h"

void BuildGameScene(const GameData& data) {
    BuildRun(data);
    BuildSoundRig().executionOrder = ExecutionOrder::kSound;
    BuildGameScreens(data.interfaceSettings);
    BuildTimedLoadingScreen(data.ads.loadingScreen);
    if (data.buildConfig.HasTestingObjects()) BuildTestingObjects();
}
