/*
 * Moves a loading bar by adding each frame's share to a running fill, from which the bar's
 * position is worked out.
 */
#include "monetization/ads/TimedScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/UiRect.h"

namespace {
constexpr float kEarlyRate = 2;
constexpr float kLateRate = 0.5f;
constexpr float kHurriedRate = 15;
constexpr float kEndOfHurry = 0.925f;
}  // namespace

void TimedScreen::BeginFilling() {
    _startingFillXPos = loadingFillRT->AnchoredPosition().x;
    _fillImmediately = false;
}

bool TimedScreen::Fill() {
    // With the default 7 seconds and 0.7, the early part takes 2.45 seconds and the rest 4.2, so
    // about 6.65 in all.
    float step = Time::Delta() / splashTime * (_lastFill <= slowDownAtFill ? kEarlyRate : kLateRate);
    // The hurry stops at 0.925, and the last stretch runs at the normal rate.
    if (_fillImmediately && _lastFill < kEndOfHurry) step *= kHurriedRate;
    SetFillAmountAddition(step);
    return _lastFill >= 1;
}

void TimedScreen::SetFillAmountAddition(float value) {
    _lastFill += value;
    // The last step can carry the fill past 1, and the clamp keeps the bar from sliding beyond
    // position 0.
    loadingFillRT->SetAnchoredPosition({std::lerp(_startingFillXPos, 0.0f, std::clamp(_lastFill, 0.0f, 1.0f)), 0});
}
