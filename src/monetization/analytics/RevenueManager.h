#pragma once

#include "monetization/ads/AdTypes.h"

struct ImpressionInfo;
struct PaidValue;

// Turns a paid impression into analytics reports. One paid before a kit has started is never reported to that kit.
class RevenueManager {
public:
    // To the analytics service, and into the EventsTracker's two sums.
    static void ReportRevenue_Admob(const PaidValue& value, const AdmobImpressionData& data);
    static void ReportRevenue_Applovin(const ImpressionInfo& info, AdType adType);

    // To the attribution kit.
    static void ReportRevenue_AdMob_SE(const PaidValue& value, SEAdType format, const AdmobImpressionData& data);
    static void ReportRevenue_Applovin_SE(const ImpressionInfo& info, SEAdType format);
};
