#pragma once

#include "platform/core/Component.h"

// What the AdsManager asks of either network's wrapper.
class AdNetworkBase : public Component {
public:
    // Starts the kit and returns at once.
    virtual void Initialize() = 0;
    // Whether one is ready to show. If none is, `doRequest` asks the kit for one, provided that it has started.
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    // The kit has reported its start. Only the wrapper sets this.
    bool isInitialized = false;
};
