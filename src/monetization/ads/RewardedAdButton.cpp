/*
 * Swaps a button's advertisement icon between its own look and a turning spinner. Start remembers
 * the icon's sprite, colour and rotation, and the first press switches the checks on. From then on
 * Update asks AdsManager at intervals whether a rewarded advertisement is ready, and turns the
 * spinner in every frame in which the last answer was no.
 */
#include "monetization/ads/RewardedAdButton.h"

#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace {
constexpr float kPressedOpacity = 0.8f;
constexpr float kFadeSeconds = 0.1f;
}  // namespace

void RewardedAdButton::Start() {
    _myButton = GetNode().Get<Button>();
    _myButton->onClick.Add(*this, [this] { EnableAdLoadingIcon(); });

    _myDefaultAdIconColor = adIconImage->color;
    _myDefaultAdIconSprite = adIconImage->sprite;
    _recheckingTimer = recheckingTime;
    if (AdsManager::Instance) _loadingAdIconSprite = AdsManager::Settings().adLoadingIcon;
    _adIconRT = adIconImage->GetNode().Get<UiRect>();
    _adIconDefaultRotation = _adIconRT->GetNode().LocalRotation();
    adIconImage->preserveAspect = true;
    if (useSameColor) loadingIconColor = _myDefaultAdIconColor;
    if (clockWiseLoadingIconRotation) loadingAdRotationAngle = -loadingAdRotationAngle;
    KeepButtonColorSteady();
}

void RewardedAdButton::KeepButtonColorSteady() {
    // Only a press changes the look: a normal opacity of 1 drops to 0.8. A disabled button keeps
    // its normal colour.
    const Color normal = _myButton->colors.normalColor;
    _myButton->colors = {.normalColor = normal,
                         .highlightedColor = normal,
                         .pressedColor = normal.WithAlpha(normal.a * kPressedOpacity),
                         .selectedColor = normal,
                         .disabledColor = normal,
                         .colorMultiplier = 1,
                         .fadeDuration = kFadeSeconds};
}

void RewardedAdButton::Update() {
    if (!_canShowLoadingIcon) return;
    _recheckingTimer -= Time::Delta();
    if (_recheckingTimer <= 0) {
        _recheckingTimer = recheckingTime;
        CheckAdAvailability();
    }
    // Between checks the last answer stands, so the spinner keeps turning without asking again.
    if (_adAvailable) return;

    ShowLoadingIcon();
    Node& icon = _adIconRT->GetNode();
    // Each frame multiplies onto the last rotation, and normalizing stops rounding errors from
    // building up. At 10 degrees a full turn takes 36 frames.
    icon.SetLocalRotation(glm::normalize(icon.LocalRotation() * Euler({0, 0, loadingAdRotationAngle})));
}

void RewardedAdButton::EnableAdLoadingIcon() {
    _canShowLoadingIcon = true;
    CheckAdAvailability();
}

void RewardedAdButton::CheckAdAvailability() {
    // While checks are blocked _adAvailable keeps its last value, so the icon stays as it was.
    if (!AdsManager::CanCheckAdButtonAdAvailability || !_canShowLoadingIcon) return;
    _adAvailable =
        QB_Extensions::InternetAvailable() && AdsManager::Instance && AdsManager::Instance->RewardedAdAvailable();
    if (_adAvailable) {
        ShowDefaultIcon();
    } else {
        ShowLoadingIcon();
    }
}

void RewardedAdButton::ShowDefaultIcon() {
    adIconImage->sprite = _myDefaultAdIconSprite;
    adIconImage->color = _myDefaultAdIconColor;
    // The spinner stops at whatever angle it had reached, so the rotation has to be restored along
    // with the sprite and colour.
    _adIconRT->GetNode().SetLocalRotation(_adIconDefaultRotation);
}

void RewardedAdButton::ShowLoadingIcon() {
    adIconImage->sprite = _loadingAdIconSprite;
    adIconImage->color = loadingIconColor;
}
