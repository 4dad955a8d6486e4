#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ab_testing/AbTestJson.h"
#include "ab_testing/AbTestType.h"
#include "monetization/ads/AdTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/kits/EventKit.h"

enum class UpgradeType;

// The name of a value is part of its event's name.
enum class ProgressStatusType { Started, Completed, Failed };

// The game's front to analytics, which survives every scene change. An event whose kit has not started is dropped.
class EventsTracker final : public Component {
public:
    enum class SDKType { None, ByteBrewAnalytics, GoogleAnalytics };

    void OnCreate() override;
    void Start() override;

    // --- Start-up

    void PreInitSolarEngine();
    void InitSolarEngine();
    void onInitCallback(int code);
    void InitializeTracker();
    void CheckingForAbTest(KV::AbTesting::AbTestType testType, const KV::AbTesting::TestJsonBase& baseTest);

    // --- Events

    void TrackEvent(std::string_view eventName, const std::optional<TextMap>& parameters = std::nullopt);
    void TrackAdImpressionCompleted(AdType adType, std::string_view mainNetwork, std::string_view subNetwork = "none",
                                    AdLocation Placement = AdLocation::None);
    void FailtoLoad(std::string_view network, AdType ad, std::string_view reson);
    void TrackLevelProgressionStatus(ProgressStatusType levelProgStatusType, int lvlIndex);
    void TrackeLevelWave(int index, std::string_view details);
    void UpGradeUsed(UpgradeType upgradeType, int diamondPrice);

    // --- Revenue. Two saved sums, each of which is sent and emptied when it reaches its thresholds.

    void TrackImpressionForRevenue(double _rev);
    void TrackCustomAdImpressionEvent(double currentRevenue, std::string_view currencyCode);

    std::string AdsTotalRevenueValue() const;
    void SetAdsTotalRevenueValue(std::string_view value);
    double customEventAdsTotalRevenue() const;

    static inline Ref<EventsTracker> Instance;

    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
    // The master switch of the events sent to the event-analytics kit.
    bool LogOnByteBrewAnalytics = true;

    // The revenue test replaces these three.
    float MaxAdRevenueThershold = 0;
    float minRevenueThershold = 0;
    int impressionValue_ForRevenue = 0;

    // The attribution kit has reported its start.
    bool SolarEngineInitialized = false;

    // Nothing reads these yet.
    SDKType sdkType = SDKType::None;
    bool LogOnGoogleAnalytics = false;

private:
    static constexpr std::string_view totalRevenueKey = "fb_revenue";

    Routine ReportStatus();
    void SendRevenueEvent(std::string_view eventName, double revenue, std::string_view currencyCode);

    void LogEvent(std::string_view eventName, const std::optional<TextMap>& parameters) const;
    void LogStatus(std::string_view text) const;
    void LogError(std::string_view text) const;
    void WriteDebugLine(std::string_view line, LogLevel level = LogLevel::Info) const;

    int impressionCount = 0;
    double currentAccumulatedRevenue_OnImpression = 0;
    double custom_revenue_forImpressrion = 0;
};
