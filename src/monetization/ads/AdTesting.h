#pragma once

#include "platform/core/Component.h"

class Label;

// The testers' panel: it asks for each kind of advertisement, switches networks and shows the interstitial gap.
class AdTesting final : public Component {
public:
    void Update() override;

    void ShowInterstitial();
    void ShowRewarded();
    void ShowAppOpen();
    void SwitchToAdmob();
    void SwitchToApplovin();

    Ref<Label> Text;
};
