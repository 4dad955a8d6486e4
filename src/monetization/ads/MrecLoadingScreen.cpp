/*
 * Runs a loading overlay from creation until its bar is full, or ends it in Start when it was
 * created within the first 3 seconds.
 */
#include "monetization/ads/MrecLoadingScreen.h"

#include "platform/core/Node.h"
#include "platform/core/Time.h"

namespace {
constexpr float kSkippedWithinSeconds = 3;
}  // namespace

void MrecLoadingScreen::OnCreate() {
    BeginFilling();
    _instance = this;
    isLoading = true;
    _firstTimeLoad = Time::Now() < kSkippedWithinSeconds;
}

void MrecLoadingScreen::Start() {
    if (_firstTimeLoad) {
        EndTheScreen();
    } else {
        GetNode().MoveToLastSibling();
    }
}

void MrecLoadingScreen::Update() {
    if (isLoading && Fill()) EndTheScreen();
}

void MrecLoadingScreen::EndTheScreen() {
    _instance = nullptr;
    isLoading = false;
    // A skipped screen raises the event only if invokeScreenEndFirstTime is set. The node is
    // destroyed after the listeners have been told.
    if (!_firstTimeLoad || invokeScreenEndFirstTime) onLoadingScreenEnded.Raise();
    GetNode().Destroy();
}
