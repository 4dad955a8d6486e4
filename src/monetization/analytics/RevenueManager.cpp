/*
 * Converts the paid impressions of two ad networks into a common form and passes them on. Two of
 * the functions fill a PaidImpression, which ReportToService sends as an event and then adds to
 * the tracker's sums; the two ending in _SE give the attribution kit revenue per thousand
 * impressions. Each path waits for its own kit's started flag, so an impression can reach one and
 * not the other.
 */
#include "monetization/analytics/RevenueManager.h"

#include <fmt/core.h>

#include "monetization/QB_Extensions.h"
#include "monetization/analytics/EventsTracker.h"
#include "monetization/analytics/FirebaseManager.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/FirstNetworkKit.h"
#include "platform/kits/Kits.h"
#include "platform/kits/SecondNetworkKit.h"
#include "platform/kits/ServiceKit.h"

namespace {

constexpr float kMicrosPerUnit = 1'000'000;
constexpr double kMicrosPerEcpm = 1000;
// For revenue that is already in whole units: 0.0025 * 1000 also gives 2.5.
constexpr double kImpressionsPerEcpm = 1000;

// The revenue is that of one impression, in whole units of the currency.
struct PaidImpression {
    std::string platform;
    std::string source;
    std::string unit;
    std::string format;
    double revenue;
    std::string currency;
};

void ReportToService(const PaidImpression& paid) {
    // Returning here skips the tracker's sums as well, so an impression paid before the start is
    // not made up for later.
    if (!FirebaseManager::hasInitialized) return;
    const ServiceKit::Parameters parameters{{"ad_platform", paid.platform}, {"ad_source", paid.source},
                                            {"ad_unit_name", paid.unit},    {"ad_format", paid.format},
                                            {"value", paid.revenue},        {"currency", paid.currency}};
    // Only the event's name depends on the platform; the parameters are the same.
    GetKits().service.Send(QB_Extensions::IOSPlatform() ? "paid_ad_impression" : "ad_impression", parameters);
    EventsTracker::Instance->TrackCustomAdImpressionEvent(paid.revenue, paid.currency);
    EventsTracker::Instance->TrackImpressionForRevenue(paid.revenue);
    QB_Extensions::LogDebug(fmt::format("Ad{}", ServiceKit::kParametersTypeName));
}

void ReportToAttribution(const AttributionKit::Impression& impression) {
    if (EventsTracker::Instance->SolarEngineInitialized) GetKits().attribution.Track(impression);
}

}  // namespace

void RevenueManager::ReportRevenue_Admob(const PaidValue& value, const AdmobImpressionData& data) {
    // In single precision on purpose: the reported values and the saved sums are made of these very numbers.
    const float revenue = float(value.micros) / kMicrosPerUnit;
    ReportToService({.platform = "Admob",
                     .source = "Simple Admob",
                     .unit = data.adUnit,
                     .format = fmt::format("Admob_{}", EnumName(data.adType)),
                     .revenue = revenue,
                     .currency = value.currencyCode});
}

// The revenue arrives in whole units and needs no conversion, and AppLovin reports it in US
// dollars.
void RevenueManager::ReportRevenue_Applovin(const ImpressionInfo& info, AdType adType) {
    ReportToService({.platform = "AppLovin",
                     .source = info.networkName,
                     .unit = info.unit,
                     .format = fmt::format("Applovin_{}", EnumName(adType)),
                     .revenue = info.revenue,
                     .currency = "USD"});
}

// This divides in double precision, so its figure can differ in the last digits from the one sent
// to the service.
void RevenueManager::ReportRevenue_AdMob_SE(const PaidValue& value, SEAdType format, const AdmobImpressionData& data) {
    ReportToAttribution({.adPlatform = "admob",
                         .mediationPlatform = "admob",
                         .adId = data.adUnit,
                         .adType = int(format),
                         .ecpm = double(value.micros) / kMicrosPerEcpm,
                         .currency = value.currencyCode,
                         .rendered = true});
}

// The ad platform is the network named in the impression, while the mediation platform is fixed.
void RevenueManager::ReportRevenue_Applovin_SE(const ImpressionInfo& info, SEAdType format) {
    ReportToAttribution({.adPlatform = info.networkName,
                         .mediationPlatform = "max",
                         .adId = info.unit,
                         .adType = int(format),
                         .ecpm = info.revenue * kImpressionsPerEcpm,
                         .currency = "USD",
                         .rendered = true});
}
