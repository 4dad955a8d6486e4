#pragma once

#include "monetization/ads/TimedScreen.h"
#include "platform/core/Event.h"
#include "platform/core/PerLaunch.h"

// The splash over which the launch's first app-open advertisement may show. It destroys its node when it ends.
class SplashScreenManager final : public TimedScreen {
public:
    void OnCreate() override;
    void Start() override;
    void Update() override;

    // Hurries the splash that is being shown.
    static void FillImmediately();
    void EndTheSplash();

    // No splash has ended yet on this installation.
    bool IsFirstLaunch() const;
    // Whatever the value, it is the first no longer.
    void SetIsFirstLaunch(bool value);

    // A listener for onSplashScreenEnded.
    void SplashScreenEndedExample();

    static inline PerLaunch<bool> isLoading;

    bool invokeSplashScreenEndedOnSceneLoad = false;
    Event<> onSplashScreenEnded;

private:
    static inline Ref<SplashScreenManager> _instance;
};
