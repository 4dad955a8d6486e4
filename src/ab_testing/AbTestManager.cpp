/*
 * Builds a test for each record in the data and decides where its text comes from. Start first
 * gives each test its last fetched text, or the default. In local mode the locally saved texts
 * replace these after a short delay and are announced; otherwise the end of the remote fetch
 * announces either new texts, which are also saved, or what the tests already hold. The saved
 * texts live in Prefs under one key for each source and test.
 */
#include "ab_testing/AbTestManager.h"

#include <algorithm>

#include "ab_testing/AbTests.h"
#include "monetization/analytics/FirebaseManager.h"
#include "platform/storage/Prefs.h"

namespace KV::AbTesting {

namespace {
constexpr std::string_view kLocalModeKey = "SetTestLocally";
constexpr std::string_view kFetchedPrefix = "Fetched_";
constexpr std::string_view kLocalPrefix = "Locally_";
// Gives the subscribers time to start.
constexpr float kLocalAnnouncementDelay = 0.2f;

// Revenue_Test is saved under "Fetched_Revenue_Test" and "Locally_Revenue_Test", so a fetched text
// and a tester's text do not overwrite each other.
std::string SavedKey(std::string_view prefix, AbTestType type) { return std::string(prefix).append(EnumName(type)); }

std::shared_ptr<AbTestBase> CreateTest(AbTestType type, const std::string& name) {
    switch (type) {
        case AbTestType::Monetization_Test: return std::make_shared<MonetizationAbTest>(type, name);
        case AbTestType::Revenue_Test: return std::make_shared<RevenueAbTest>(type, name);
        case AbTestType::Iap_Packs_Test: return std::make_shared<IapPackAbTest>(type, name);
        case AbTestType::None: break;
    }
    return nullptr;
}
}  // namespace

void AbTestManager::Start() {
    // Comes before the tests get their texts: a test that cannot read its text asks Instance for
    // the default.
    Instance = *this;
    for (const AbTestDatum& record : testData.records) {
        // A record of type None gets no test and is passed over.
        if (auto test = CreateTest(record.AbTestType, record.testName)) testJsonBases.push_back(std::move(test));
    }
    // Done in local mode too, so that each test has a record to announce before the delay or the
    // fetch is over.
    for (const auto& test : testJsonBases) test->SetTestData(SavedOrDefault(kFetchedPrefix, test->AbTestType), false);

    // The source is chosen once. Changing the mode later saves it and updates isLocally, but binds
    // and schedules nothing until the next start.
    isLocally = SetTestLocally();
    if (isLocally) {
        CallLater("SetUPLocallyAppliedTest", kLocalAnnouncementDelay, &AbTestManager::SetUPLocallyAppliedTest);
    } else {
        FirebaseManager::OnRemoteConfigDataLoad->Bind(*this, &AbTestManager::OnFetchRemoteConfigSuccess);
        FirebaseManager::OnRemoteConfigDataFailed->Bind(*this, &AbTestManager::OnFetchRemoteConfigFailed);
    }
}

void AbTestManager::GetSingleTestVAlues(AbTestType type) const {
    if (const AbTestBase* test = FindTest(type)) test->ApplyLastFetchedTest();
}

void AbTestManager::OnApplyTestLocally(AbTestType testType, std::string_view test) {
    SetSetTestLocally(true);
    Prefs::SetString(SavedKey(kLocalPrefix, testType), test);
    if (AbTestBase* applied = FindTest(testType)) applied->SetTestData(test, true);
}

void AbTestManager::ChangeFetchingState(bool locally) { SetSetTestLocally(locally); }

const AbTestDatum& AbTestManager::GetAbTestObj(AbTestType testType) const {
    // Static, so that the reference returned for an unlisted type stays valid.
    static const AbTestDatum kEmpty;
    const auto found = std::ranges::find(testData.records, testType, &AbTestDatum::AbTestType);
    return found != testData.records.end() ? *found : kEmpty;
}

std::string AbTestManager::GetAppliedTest(AbTestType type) const {
    const AbTestBase* test = FindTest(type);
    // The test's own flag decides, not isLocally: after ChangeFetchingState the two can differ,
    // while the test still uses its earlier text.
    return test ? SavedOrDefault(test->isTestAppliedLocally() ? kLocalPrefix : kFetchedPrefix, type) : "";
}

std::string AbTestManager::GetTestRemarks(AbTestType type) const {
    const AbTestBase* test = FindTest(type);
    return test ? test->remarks : "";
}

std::string AbTestManager::DefaultText(AbTestType type) const {
    const std::vector<std::string>& texts = GetAbTestObj(type).testStrings;
    return texts.empty() ? "" : texts.front();
}

bool AbTestManager::SetTestLocally() { return Prefs::GetInt(kLocalModeKey) == 1; }

void AbTestManager::SetSetTestLocally(bool value) {
    Prefs::SetInt(kLocalModeKey, value ? 1 : 0);
    isLocally = value;
}

// A text is saved as it came, usable or not.
void AbTestManager::OnFetchRemoteConfigSuccess() {
    for (const auto& test : testJsonBases) {
        const AbTestType type = test->AbTestType;
        const std::string text = FirebaseManager::GetRemoteConfigJsonValue(EnumName(type), DefaultText(type));
        test->SetTestData(text, isLocally);
        test->ApplyLastFetchedTest();
        // The next start loads this text, which is then what a failed fetch announces.
        Prefs::SetString(SavedKey(kFetchedPrefix, type), text);
    }
}

void AbTestManager::OnFetchRemoteConfigFailed() {
    for (const auto& test : testJsonBases) test->ApplyLastFetchedTest();
}

void AbTestManager::SetUPLocallyAppliedTest() {
    for (const auto& test : testJsonBases) {
        test->SetTestData(SavedOrDefault(kLocalPrefix, test->AbTestType), isLocally);
        test->ApplyLastFetchedTest();
    }
}

// The pointer is borrowed from testJsonBases, and is null for a type without a test.
AbTestBase* AbTestManager::FindTest(AbTestType type) const {
    const auto found = std::ranges::find(testJsonBases, type, &AbTestBase::AbTestType);
    return found != testJsonBases.end() ? found->get() : nullptr;
}

std::string AbTestManager::SavedOrDefault(std::string_view keyPrefix, AbTestType type) const {
    const std::string_view saved = Prefs::GetString(SavedKey(keyPrefix, type));
    // An empty saved text counts as none, so it cannot replace the default.
    return saved.empty() ? DefaultText(type) : std::string(saved);
}

}  // namespace KV::AbTesting
