#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Button;
class Image;
class UiRect;
struct Sprite;

// Decorates the Button on its node. From the first press on, the advertisement icon is a spinner for as long as no
// rewarded advertisement is available.
class RewardedAdButton final : public Component {
public:
    void Start() override;
    void Update() override;

    void EnableAdLoadingIcon();
    void CheckAdAvailability();

    Ref<Image> adIconImage;
    // The spinner takes the icon's own colour in place of `loadingIconColor`.
    bool useSameColor = false;
    Color loadingIconColor;
    bool clockWiseLoadingIconRotation = false;
    // Seconds of game time; 0 checks every frame.
    float recheckingTime = 0;
    // Degrees a frame, so it keeps turning while the game stands still.
    float loadingAdRotationAngle = 10;

private:
    void KeepButtonColorSteady();
    void ShowDefaultIcon();
    void ShowLoadingIcon();

    Ref<Button> _myButton;
    Ref<UiRect> _adIconRT;
    const Sprite* _myDefaultAdIconSprite = nullptr;
    const Sprite* _loadingAdIconSprite = nullptr;
    Color _myDefaultAdIconColor;
    Quat _adIconDefaultRotation;
    float _recheckingTimer = 3;
    bool _adAvailable = false;
    bool _canShowLoadingIcon = false;
};
