#pragma once

#include "monetization/ads/TimedScreen.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

// A loading overlay that is skipped when it is created in the game's first seconds. It destroys its node when it ends.
class MrecLoadingScreen final : public TimedScreen {
public:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    void EndTheScreen();

    static inline PerLaunch<bool> isLoading;

    // Raises the event even when the screen is skipped.
    bool invokeScreenEndFirstTime = false;
    Event<> onLoadingScreenEnded;

private:
    static inline Ref<MrecLoadingScreen> _instance;

    bool _firstTimeLoad = false;
};
