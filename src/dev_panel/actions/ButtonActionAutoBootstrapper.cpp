/*
 * Ties the registrar to the app's launch: registration resets the state, then scene loads are
 * subscribed to, and the first scene is scanned once it is there.
 */
#include "dev_panel/actions/ButtonActionAutoBootstrapper.h"

#include "dev_panel/actions/ButtonActionRegistrar.h"

namespace KV_DevPanel::ButtonActions {

void ButtonActionAutoBootstrapper::AddHooks(AppDefinition& app) {
    app.atRegistration.push_back(ResetStatics);
    app.beforeFirstScene.push_back(SubscribeToSceneLoaded);
    app.afterFirstScene.push_back(RegisterFirstScene);
}

void ButtonActionAutoBootstrapper::ResetStatics() {
    Scenes::Loaded().Remove(sceneLoadedListener);
    sceneLoadedSubscribed = false;
    ButtonActionRegistrar::Clear();
}

void ButtonActionAutoBootstrapper::SubscribeToSceneLoaded() {
    // A second listener would make every load scan twice.
    if (sceneLoadedSubscribed) return;
    sceneLoadedListener = Scenes::Loaded().AddUnowned(&OnSceneLoaded);
    sceneLoadedSubscribed = true;
}

void ButtonActionAutoBootstrapper::RegisterFirstScene() { ButtonActionRegistrar::RegisterAllSceneTargets(); }

void ButtonActionAutoBootstrapper::OnSceneLoaded(int, LoadMode mode) {
    // A Single load replaces the scenes, so old rows and subscriptions go. Other loads keep them
    // and rescan.
    if (mode == LoadMode::Single) ButtonActionRegistrar::Clear();
    ButtonActionRegistrar::RegisterAllSceneTargets();
}

}  // namespace KV_DevPanel::ButtonActions
