/*
 * Loads the designers' data, then describes the app: its loading and game scenes, and the hooks to
 * run before the first of them.
 */
#include "content/Game.h"

#include <memory>

#include "content/data/GameData.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "dev_panel/actions/ButtonActionAutoBootstrapper.h"
#include "presentation/haptics/AndroidHapticManagerNew.h"

AppDefinition DefineGame(const std::filesystem::path& dataFolder) {
    const auto data = std::make_shared<const GameData>(LoadGameData(dataFolder));

    AppDefinition app;
    // Each builder shares ownership of the data, which must outlive this call.
    app.scenes = {[data] { BuildLoadingScene(*data); }, [data] { BuildGameScene(*data); }};
    app.beforeFirstScene.push_back(AndroidHapticManagerNew::Initialize);
    KV_DevPanel::ButtonActions::ButtonActionAutoBootstrapper::AddHooks(app);
    return app;
}
