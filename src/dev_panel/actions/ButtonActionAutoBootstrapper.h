#pragma once

#include "platform/core/AppDefinition.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Scenes.h"

namespace KV_DevPanel::ButtonActions {

// Keeps the registrar in step with the loaded scenes, so that nothing in a scene has to start it.
class ButtonActionAutoBootstrapper {
public:
    static void AddHooks(AppDefinition& app);

private:
    static void ResetStatics();
    static void SubscribeToSceneLoaded();
    static void RegisterFirstScene();
    static void OnSceneLoaded(int buildIndex, LoadMode mode);

    static inline PerLaunch<bool> sceneLoadedSubscribed;
    static inline PerLaunch<ListenerId> sceneLoadedListener;
};

}  // namespace KV_DevPanel::ButtonActions
