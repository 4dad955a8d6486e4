/*
 * Turns calls on the attribution and event kits into trace lines and analytics notes on the
 * KitContext they share. Both Start methods hand their last step to AfterStartUp with an entry of
 * the profile, instead of finishing the start themselves.
 */
#include "host/standins/kits/StandInTrackers.h"

#include "host/standins/kits/KitContext.h"

void StandInAttribution::Prepare(const std::string&) { context.Trace("attribution: prepare"); }

void StandInAttribution::Start(const std::string&, Configuration configuration) {
    context.Trace("attribution: start");
    // The lambda keeps its own copy of the callback, because the configuration parameter ends with
    // this call.
    context.AfterStartUp(context.profile.attribution,
                         [this, started = configuration.started] { context.Deliver(started, 0); });
}

void StandInAttribution::Track(const Impression& impression) {
    context.NoteAnalytics("attribution", "impression",
                          {{"adPlatform", impression.adPlatform},
                           {"mediationPlatform", impression.mediationPlatform},
                           {"adId", impression.adId},
                           {"adType", std::int64_t(impression.adType)},
                           {"ecpm", impression.ecpm},
                           {"currency", impression.currency},
                           {"rendered", impression.rendered}});
}

void StandInEvents::Start() {
    context.Trace("events: start");
    context.AfterStartUp(context.profile.events, [this] { hasStarted = true; });
}

void StandInEvents::Send(std::string_view eventName, const TextMap& parameters) {
    // The range constructor converts the text pairs to the parameter type that NoteAnalytics
    // takes.
    context.NoteAnalytics("events", eventName, {parameters.begin(), parameters.end()});
}
