/*
 * Sends the game's events and advertising revenue to the analytics kits and starts the attribution
 * and event kits. Named events go through TrackEvent, which drops them until the event kit has
 * started. Revenue is added up in Prefs across launches by two separate counters, and each sends
 * its sum through SendRevenueEvent once its thresholds are met, then begins again from zero. The
 * start methods are called in order by the AdsManager start-up, which polls the flags they lead
 * to.
 */
#include "monetization/analytics/EventsTracker.h"

#include <algorithm>
#include <limits>

#include "ab_testing/AbTestListener.h"
#include "game/data/Prefs_Manager.h"
#include "monetization/PersistentSingleton.h"
#include "monetization/QB_Extensions.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/FirebaseManager.h"
#include "platform/android/Android.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/kits/AttributionKit.h"
#include "platform/kits/KitReport.h"
#include "platform/kits/Kits.h"
#include "platform/kits/ServiceKit.h"
#include "platform/storage/Prefs.h"
#include "presentation/hud/UpgradeType.h"

using namespace KV::AbTesting;

namespace {

constexpr std::string_view kImpressionCountKey = "ImpressionCount";
constexpr std::string_view kCountedRevenueKey = "revenue_add_OnImpression";

constexpr float kTooLittleRamForStatus = 2;
constexpr float kStatusSeconds = 1;

template <class E>
std::string NameOf(E value) {
    return std::string(EnumName(value));
}

// With a decimal point whatever the player's culture.
std::string InvariantText(double value) {
    std::string text = NumberText::Exact(value).String();
    // The number is written with the current language's separator, so 0,25 is saved as 0.25 and
    // ParseInvariant can read it under any language.
    std::ranges::replace(text, NumberText::DecimalSeparator(), '.');
    return text;
}

// Text with a comma counts as 0, as does text that is no number: "1.5" gives 1.5 and "1,5" gives
// 0.
double ParseInvariant(std::string_view text) {
    const bool hasComma = text.find(',') != std::string_view::npos;
    return hasComma ? 0 : NumberText::ParseEitherSeparator(text).value_or(0);
}

// Runs on the Android UI thread.
void FetchUserAgent() {
    // Caught here because this is a warm-up only: a failure costs a warning and the start goes on.
    try {
        Android::FindClass("android.webkit.WebSettings").Call("getDefaultUserAgent", Android::CurrentActivity());
    } catch (const std::exception& error) {
        Log::Warning("PreWarmUserAgent failed: {}", error.what());
    }
}

// The attribution kit asks for the user agent as it starts, and the first answer is slow.
void PreWarmUserAgent() {
    // The UI thread may run the task after this function has returned, and a static object still
    // exists then.
    static const JavaObject::Runnable task = FetchUserAgent;
    try {
        Android::CurrentActivity().Call("runOnUiThread", task);
    } catch (const std::exception& error) {
        Log::Warning("PreWarmUserAgent setup failed: {}", error.what());
    }
}

}  // namespace

// --- Start-up

void EventsTracker::OnCreate() { BecomePersistentSingleton(*this); }

void EventsTracker::Start() { AbTestListener::OnAbTestFetched->Bind(*this, &EventsTracker::CheckingForAbTest); }

void EventsTracker::CheckingForAbTest(AbTestType testType, const TestJsonBase& baseTest) {
    if (testType != AbTestType::Revenue_Test) return;
    // The cast throws std::bad_cast if the test is of another type, so Revenue_Test must arrive
    // with a RevenueAbTestJson.
    const auto& test = dynamic_cast<const RevenueAbTestJson&>(baseTest);
    Log::Info("--------------Test Values Fetched------------------------------");
    Log::Info("test Variant:{}", test.testVariant);
    Log::Info("Max Rev:{}", NumberText::General(test.adRevThreshold).View());
    Log::Info("AminRevenueThershold:{}", NumberText::General(test.minRevThreshold).View());
    Log::Info("impressionValue_ForRevenue:{}", test.impThreshold);
    // The first value is the limit for TrackCustomAdImpressionEvent, and the other two are the
    // conditions in TrackImpressionForRevenue. Sums that are already saved are measured against
    // the new limits at the next impression.
    MaxAdRevenueThershold = test.adRevThreshold;
    minRevenueThershold = test.minRevThreshold;
    impressionValue_ForRevenue = test.impThreshold;
}

// Comes before InitSolarEngine, with a pause between them in AdsManager::StartAttribution that
// gives the user agent request a head start.
void EventsTracker::PreInitSolarEngine() {
    const AdsSetting& settings = AdsManager::Settings();
    if (!settings.UseSolarEngine) {
        SolarEngineInitialized = false;
        return;
    }
    PreWarmUserAgent();
    GetKits().attribution.Prepare(settings.SolorEnginAppKey);
}

void EventsTracker::InitSolarEngine() {
    const AdsSetting& settings = AdsManager::Settings();
    if (!settings.UseSolarEngine) {
        SolarEngineInitialized = false;
        return;
    }
    // Start returns before the kit has reported. SolarEngineInitialized turns true only when the
    // report reaches onInitCallback.
    GetKits().attribution.Start(settings.SolorEnginAppKey,
                                {.logging = true, .started = PostedReportTo(*this, &EventsTracker::onInitCallback)});
}

void EventsTracker::onInitCallback(int /*code*/) {
    Log::Info("SOlar Engine is initialized......................");
    SolarEngineInitialized = true;
}

void EventsTracker::InitializeTracker() {
    GetKits().events.Start();
    // Reads the size that the AdsManager start-up has already measured. At exactly 2 the status
    // routine is not started.
    if (AdsManager::RamSize > kTooLittleRamForStatus) StartRoutine(ReportStatus());
}

// Only for whoever reads the debug lines: nothing waits for it.
Routine EventsTracker::ReportStatus() {
    struct Stage {
        bool (*isPassed)();
        std::string_view complaint;
    };
    // The stages are passed in this order, so a complaint names the first one still open. The
    // attribution stage counts as passed when UseSolarEngine is off, as its flag would never turn
    // true.
    static constexpr Stage kStages[] = {
        {QB_Extensions::InternetAvailable, "No Internet Re-Running Initialization"},
        {[] { return *FirebaseManager::hasInitialized; }, "Firebase not Initialized, waiting for Initialization"},
        {[] { return GetKits().events.HasStarted(); }, "ByteBrew not Initialized, waiting for Initialization"},
        {[] { return !AdsManager::Settings().UseSolarEngine || Instance->SolarEngineInitialized; },
         "SolarEngine not Initialized, waiting for Initialization"},
    };

    co_await RealSeconds(kStatusSeconds);
    for (const Stage& stage : kStages) {
        // Unlike the start-up's waits this one has no timeout: it repeats the complaint once a
        // second until the stage is passed. A stage that has already been passed writes nothing.
        while (!stage.isPassed()) {
            LogStatus(stage.complaint);
            co_await RealSeconds(kStatusSeconds);
        }
    }
    LogStatus("Events SDKs Initialized");
}

// --- Events. The blanks that end some keys are part of them: the collected data is filed under these spellings.

void EventsTracker::TrackEvent(std::string_view eventName, const std::optional<TextMap>& parameters) {
    if (!LogOnByteBrewAnalytics) return;
    EventKit& kit = GetKits().events;
    // An event sent too early is dropped and not queued, and only a debug line tells of it.
    if (!kit.HasStarted()) {
        LogError("LogEvent: Byte Brew Not Initialized");
        return;
    }
    // The kit gets an empty map when there are no parameters, while LogEvent gets the optional
    // itself and then leaves the properties out of its line.
    kit.Send(eventName, parameters.value_or(TextMap()));
    LogEvent(eventName, parameters);
}

void EventsTracker::TrackAdImpressionCompleted(AdType adType, std::string_view mainNetwork, std::string_view subNetwork,
                                               AdLocation Placement) {
    TrackEvent("adImpressionCompleted", TextMap{{"adType ", NameOf(adType)},
                                                {"mainNetwork", std::string(mainNetwork)},
                                                {"subNetwork", std::string(subNetwork)},
                                                {"placement", NameOf(Placement)}});
}

void EventsTracker::FailtoLoad(std::string_view network, AdType ad, std::string_view reson) {
    TrackEvent("failToload",
               TextMap{{"adNetwork", std::string(network)}, {"adType", NameOf(ad)}, {"reason", std::string(reson)}});
}

void EventsTracker::TrackLevelProgressionStatus(ProgressStatusType levelProgStatusType, int lvlIndex) {
    TrackEvent("level" + QB_Extensions::FirstLetterCapital(EnumName(levelProgStatusType)),
               TextMap{{"levNum", std::to_string(lvlIndex)}});
}

void EventsTracker::TrackeLevelWave(int index, std::string_view details) {
    // The saved level is raised by one for the name, so 0 gives Level_1_WaveCrossed. Widening it
    // first keeps the addition from overflowing at the largest int.
    TrackEvent(fmt::format("Level_{}_WaveCrossed", std::int64_t(Prefs_Manager::UserLevel()) + 1),
               TextMap{{"waveIndex ", std::to_string(index)}, {"waveDetails ", std::string(details)}});
}

void EventsTracker::UpGradeUsed(UpgradeType upgradeType, int diamondPrice) {
    TrackEvent("UpgradeUsed",
               TextMap{{"upgradeType ", NameOf(upgradeType)}, {"diamondPrice", std::to_string(diamondPrice)}});
}

// --- Revenue

void EventsTracker::TrackImpressionForRevenue(double _rev) {
    Log::Info("RevenueAds:{}", NumberText::General(_rev).View());
    // Capped before the addition, so a count that has reached the largest int stays there and
    // doesn't overflow.
    impressionCount = std::min(Prefs::GetInt(kImpressionCountKey), std::numeric_limits<int>::max() - 1) + 1;
    custom_revenue_forImpressrion = ParseInvariant(Prefs::GetString(kCountedRevenueKey, "0"));
    currentAccumulatedRevenue_OnImpression = custom_revenue_forImpressrion + _rev;

    // Both conditions must hold. With limits of 10 impressions and 0.05, a tenth impression that
    // brings the sum to 0.04 sends nothing, and an eleventh worth 0.02 sends 0.06 and resets both.
    if (impressionCount >= impressionValue_ForRevenue &&
        currentAccumulatedRevenue_OnImpression >= minRevenueThershold) {
        SendRevenueEvent("count_ad_impression", currentAccumulatedRevenue_OnImpression, "USD");
        currentAccumulatedRevenue_OnImpression = 0;
        impressionCount = 0;
    }
    // Saved whether or not the event was sent, so an unfinished sum carries on in the next launch.
    Prefs::SetString(kCountedRevenueKey, InvariantText(currentAccumulatedRevenue_OnImpression));
    Prefs::SetInt(kImpressionCountKey, impressionCount);
}

void EventsTracker::TrackCustomAdImpressionEvent(double currentRevenue, std::string_view currencyCode) {
    if (currentRevenue < 0 || !FirebaseManager::hasInitialized) return;
    double total = customEventAdsTotalRevenue() + currentRevenue;
    if (total >= MaxAdRevenueThershold) {
        SendRevenueEvent("custom_ad_impression", total, currencyCode);
        total = 0;
    }
    SetAdsTotalRevenueValue(NumberText::Exact(total));
}

void EventsTracker::SendRevenueEvent(std::string_view eventName, double revenue, std::string_view currencyCode) {
    const std::string currency(currencyCode);
    // The service kit gets the revenue as a number and the event kit gets it as text. TrackEvent
    // applies its own conditions, so the event can reach the first kit without the second.
    GetKits().service.Send(eventName, {{"value", revenue}, {"currency", currency}});
    TrackEvent(eventName, TextMap{{"value", NumberText::General(revenue).String()}, {"currency", currency}});
    WriteDebugLine(
        fmt::format("EventsTracker: EventLogged:{} with properties: {}", eventName, ServiceKit::kParametersTypeName));
}

// The default of "0" makes the first sum on an installation start from zero.
std::string EventsTracker::AdsTotalRevenueValue() const { return std::string(Prefs::GetString(totalRevenueKey, "0")); }

void EventsTracker::SetAdsTotalRevenueValue(std::string_view value) { Prefs::SetString(totalRevenueKey, value); }

// The sum may have been saved before a change of language.
double EventsTracker::customEventAdsTotalRevenue() const {
    return NumberText::ParseEitherSeparator(AdsTotalRevenueValue()).value_or(0);
}

// --- Debug lines

void EventsTracker::LogEvent(std::string_view eventName, const std::optional<TextMap>& parameters) const {
    std::string line =
        fmt::format("EventsTracker: EventLogged({}):{}", EnumName(SDKType::ByteBrewAnalytics), eventName);
    if (parameters) line += " with properties: " + QB_Extensions::DictionaryToString(*parameters);
    WriteDebugLine(line);
}

void EventsTracker::LogStatus(std::string_view text) const {
    const ShortText line = ShortText("EventsTracker: Log: ") + text;
    if (showLogsOnEditor) Log::Info("<color=#00FFF8>{}</color>", line.View());
    WriteDebugLine(line);
}

void EventsTracker::LogError(std::string_view text) const {
    WriteDebugLine(ShortText("Event Tracker: Error: ") + text, LogLevel::Error);
}

// Every debug line of this class ends here. The two switches are independent, so a line can go to
// the log, to a toast, to both or to neither.
void EventsTracker::WriteDebugLine(std::string_view line, LogLevel level) const {
    if (showLogsOnDevice && Log::Enabled()) Log::Write(level, line);
    if (showLogsOnAndroidToast) QB_Extensions::ShowAndroidToast(line, false);
}
