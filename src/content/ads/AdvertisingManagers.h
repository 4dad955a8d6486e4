#pragma once

class AdsManager;
struct AdsData;

// The advertising manager with its two networks, the events tracker and the front to the service. They survive
// the scene that they are built in.
AdsManager& BuildAdvertisingManagers(const AdsData& data);
