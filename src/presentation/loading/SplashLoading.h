#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/PerLaunch.h"

class AdsManager;
class Label;
class UiRect;
struct SceneLoad;

// Runs the loading scene: asks for consent on the first launch, starts the kits and fills a bar while the game loads.
class SplashLoading final : public Component {
public:
    // This launch came after an earlier consent, so the bumper offer may open.
    static inline PerLaunch<bool> showIapPopUP;

    // Consent was given and loading has completed once. It cannot be taken back: any write sets it.
    static bool adShow();
    static void SetadShow(bool value);

    void Start() override;
    void Update() override;

    void OnClickConsent();
    void LoadNextSceneAsync();
    void OnLoadingComplete();
    void OnCLickPrivacy();
    void OnCLickExit();
    // Nothing in the game calls this.
    void OpenNoRamPanel();

    Ref<AdsManager> adsManager;
    std::string url;
    // The length of the bar's second phase.
    float loadingTime = 0;
    Ref<UiRect> fillImage;
    Ref<Label> percentageText;
    // The anchored x of the empty fill; it is full at 0.
    float startPos = 0;
    Ref<Node> consentPanel;
    Ref<Node> deviceNotSupported;

private:
    void FollowSceneLoad();
    void FollowLoadingTime();
    void ShowProgress(float percent);

    std::shared_ptr<SceneLoad> sceneLoadOperation;
    bool loading = false;
    bool scenenLoaded = false;
    // What is left of the second phase, and how much of it is done.
    float time = 0;
    float x = 0;
};
