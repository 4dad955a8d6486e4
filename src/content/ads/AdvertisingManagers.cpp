/*
 * Puts together the advertising objects from the designers' data, on two nodes. One carries the
 * manager and both networks; the other carries the events tracker, its extensions and the Firebase
 * manager. The manager is then given references to the networks and the tracker, so callers need
 * just the manager that is returned.
 */
#include "content/ads/AdvertisingManagers.h"

#include "content/art/Icons.h"
#include "content/data/AdsData.h"
#include "content/scenes/ExecutionOrder.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/EventsTrackerExtensions.h"
#include "monetization/analytics/FirebaseManager.h"
#include "platform/core/Node.h"

namespace {

EventsTracker& BuildTracker(const AdsData::Tracker& values) {
    Node& node = Node::Create("EventsTracker");
    auto& tracker = node.Add<EventsTracker>();
    // The same order value as the advertising manager's, so neither is put ahead of the other by
    // it.
    tracker.executionOrder = ExecutionOrder::kAdvertising;
    tracker.MaxAdRevenueThershold = values.MaxAdRevenueThershold;
    tracker.minRevenueThershold = values.minRevenueThershold;
    tracker.impressionValue_ForRevenue = values.impressionValue_ForRevenue;
    tracker.showLogsOnDevice = values.showLogsOnDevice;
    tracker.showLogsOnAndroidToast = values.showLogsOnAndroidToast;
    node.Add<EventsTrackerExtensions>();
    // On a node that survives, since a launch without internet starts the service after the loading scene has gone.
    node.Add<FirebaseManager>();
    return tracker;
}

}  // namespace

AdsManager& BuildAdvertisingManagers(const AdsData& data) {
    Node& node = Node::Create("AdsManager");
    auto& manager = node.Add<AdsManager>();
    manager.executionOrder = ExecutionOrder::kAdvertising;
    manager.admob = node.Add<AdNetworkAdmob>();
    manager.applovin = node.Add<AdNetworkAppLovin>();
    manager.eventsTracker = BuildTracker(data.tracker);
    manager.adsSettings = data.settings;
    // Follows the assignment above, which replaces the settings and would lose an icon set
    // earlier. The icon comes from the art code and not from the data.
    manager.adsSettings->adLoadingIcon = &Art::kSpinner;
    manager.playInterstitialAdAfterThisTime = data.automaticInterstitial.playInterstitialAdAfterThisTime;
    manager.invokeGapBeforeAutoInterstitialPlay = data.automaticInterstitial.invokeGapBeforeAutoInterstitialPlay;
    return manager;
}
