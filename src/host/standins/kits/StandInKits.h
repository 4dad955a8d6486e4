#pragma once

#include "host/standins/kits/KitContext.h"
#include "host/standins/kits/StandInConsent.h"
#include "host/standins/kits/StandInFirstNetwork.h"
#include "host/standins/kits/StandInSecondNetwork.h"
#include "host/standins/kits/StandInService.h"
#include "host/standins/kits/StandInTrackers.h"
#include "platform/kits/Kits.h"

// The six stand-in kits of one launch. None of them touches a network.
struct StandInKits {
    StandInKits(KitProfile profile, const Device& device, Overlay& overlay, AnalyticsFile file, HostEventSink sink)
        : context(std::move(profile), device, overlay, std::move(file), std::move(sink)) {}

    // It must stay the first member. The kits below take a reference to it as they are made, and
    // members are destroyed in reverse order, so it outlasts them.
    KitContext context;
    StandInFirstNetwork firstNetwork{context};
    StandInSecondNetwork secondNetwork{context};
    StandInConsent consent{context};
    StandInService service{context};
    StandInAttribution attribution{context};
    StandInEvents events{context};
    Kits kits{firstNetwork, secondNetwork, consent, service, attribution, events};
};
