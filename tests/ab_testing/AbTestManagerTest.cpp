/*
 * Checks where the game takes its A/B test values from: the remote service, the copy saved
 * earlier, the defaults in ab_tests.json or the local override. It also checks which designer
 * records are refused. Each test writes data or save files first, then launches the game or
 * defines it, and reads the outcome from the running managers, the saved values or the error
 * thrown.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ab_testing/AbTestListener.h"
#include "ab_testing/AbTestManager.h"
#include "content/Game.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/analytics/EventsTracker.h"
#include "platform/core/Scenes.h"
#include "platform/reflection/EnumNames.h"
#include "platform/storage/DataProblems.h"
#include "platform/storage/Prefs.h"
#include "presentation/shop/IapPackManager.h"
#include "support/GameTest.h"

using namespace KV::AbTesting;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class AbTests : public GameTest {
protected:
    void SetRemote(AbTestType type, std::string_view text) { SetRemoteText(EnumName(type), text); }
    // The doubled braces are fmt's escapes for single ones; the lone pair takes the variants. The
    // pacing record stands second, which is why the refusal test below expects records[1] in the
    // error.
    void SetPacingVariants(std::string_view variants) {
        WriteData("ab_tests.json", fmt::format(R"({{"records": [
            {{"AbTestType": "None", "testName": "Retired", "testStrings": [{{}}]}},
            {{"AbTestType": "Monetization_Test", "testName": "Pacing", "testStrings": {}}}]}})",
                                               variants));
    }
    static std::pair<int, int> Pacing() {
        return {AdsManager::Instance->AdsGapTime(), AdsManager::Instance->AdAtLevel};
    }
};

TEST_F(AbTests, RemoteValuesGovernTheGameAndOutliveAFailedFetch) {
    SetRemote(AbTestType::Monetization_Test, R"({"adGap": 7, "adAtLevel": 9})");
    SetRemote(AbTestType::Revenue_Test, R"({"adRevThreshold": 1.5, "minRevThreshold": 0.25, "impThreshold": 3})");
    SetRemote(AbTestType::Iap_Packs_Test, R"({"showIapPacks": false})");
    // The first pass fetches the values. The remote file is then emptied, so in the second pass,
    // where the fetch fails, they can come only from what the first one saved.
    for (const char* fetch : {"NewValues", "Fails"}) {
        SCOPED_TRACE(fetch);
        PatchData("host/kits.json", fmt::format(R"({{"service": {{"fetch": "{}"}}}})", fetch));
        RelaunchToMenu();
        EXPECT_EQ(Pacing(), std::pair(7, 9));
        EXPECT_EQ(EventsTracker::Instance->MaxAdRevenueThershold, 1.5f);
        EXPECT_EQ(EventsTracker::Instance->minRevenueThershold, 0.25f);
        EXPECT_FALSE(Scenes::Find<IapPackManager>()->IsAllowToShowIap);
        WriteData("host/remote_config.json", "{}");
    }

    // This fetch succeeds with an empty file, so the earlier values must give way to the defaults,
    // unlike after the failed fetch above.
    PatchData("host/kits.json", R"({"service": {"fetch": "NewValues"}})");
    RelaunchToMenu();
    EXPECT_TRUE(Scenes::Find<IapPackManager>()->IsAllowToShowIap) << "a missing key stands for the default";
    EXPECT_EQ(AdsManager::Instance->AdAtLevel, 2);
}

TEST_F(AbTests, AnUnusableTextFallsBackToTheDefaultAndIsSavedAsItCame) {
    SetPacingVariants(R"([{"adGap": 33, "adAtLevel": 4}])");
    const std::pair fallback(33, 4);
    // The first text is usable: a null variant and an unknown key are tolerated, and the absent
    // adAtLevel becomes 0, not the default's 4. The others must fall back as a whole: a valid
    // adAtLevel of 1 beside a bad adGap is not kept. 4294967346 is 2^32 + 50, which would pass for
    // 50 if cut to 32 bits, and the last text nests 50,000 arrays.
    const struct {
        std::string text;
        std::pair<int, int> pacing;
    } cases[] = {
        {R"({"testVariant": null, "adGap": 50, "novel": []})", {50, 0}},
        {" \n", fallback},
        {"not JSON", fallback},
        {"[1]", fallback},
        {"null", fallback},
        {R"({"adAtLevel": 1, "adGap": "50"})", fallback},
        {R"({"adGap": 4294967346})", fallback},
        {R"({"adGap": 50, "deep": )" + std::string(50'000, '[') + std::string(50'000, ']') + "}", fallback},
    };
    for (const auto& [text, pacing] : cases) {
        // Shortened because the last text is over 100,000 characters long.
        SCOPED_TRACE(text.substr(0, 40));
        SetRemote(AbTestType::Monetization_Test, text);
        RelaunchToMenu();
        EXPECT_EQ(Pacing(), pacing);
        // Comparing inside EXPECT_TRUE keeps that long text out of a failure message, which
        // EXPECT_EQ would print.
        EXPECT_TRUE(Prefs::GetString("Fetched_Monetization_Test") == text);
    }
}

TEST_F(AbTests, LocalModeAnnouncesOnceAfterADelayAndIgnoresTheService) {
    WriteSave(R"({"SetTestLocally": 1, "Locally_Revenue_Test": "{\"testVariant\": \"Mine\"}"})");
    game.Launch();
    std::vector<std::string> announced;
    AbTestListener::OnAbTestFetched->AddUnowned(
        [&](AbTestType, const TestJsonBase& test) { announced.push_back(test.testVariant); });

    // Nothing may be announced by 0.15 s, and everything must be by 0.30 s. The listener is added
    // after Launch, so an announcement made during the launch would be missing from the list.
    game.Wait(0.15);
    EXPECT_TRUE(announced.empty());
    game.Wait(0.15);
    // One entry for each of three tests. The saved local text replaces the variant of the revenue
    // test alone; the others keep their default.
    EXPECT_THAT(announced, testing::ElementsAre("A", "Mine", "A"));
    EXPECT_EQ(AbTestManager::Instance->GetTestRemarks(AbTestType::Monetization_Test), "Test Applied Locally");

    game.Tap("OnClickConsent");
    game.Until("Menu");
    // The fourth comes from IapPackManager::Start, which asks for its own test when the menu scene
    // begins.
    EXPECT_EQ(announced.size(), 4) << "only the offers' own pull follows";
    EXPECT_FALSE(Prefs::HasKey("Fetched_Revenue_Test"));
}

TEST_F(AbTests, ADesignersRecordWithoutAUsableDefaultIsRefused) {
    // In turn: no variant, an empty string, an array in place of an object, a fraction for a whole
    // number, and a misspelt key. Unknown keys are tolerated in a remote text but refused here,
    // where they point to a typing error.
    for (const char* variants : {"[]", R"([""])", "[[]]", R"([{"adGap": 1.5}])", R"([{"adGapp": 1}])"}) {
        SetPacingVariants(variants);
        EXPECT_THAT([&] { DefineGame(game.options.dataFolder); },
                    ThrowsMessage<DataError>(HasSubstr("ab_tests.json: records[1].testStrings")))
            << variants;
    }
}

TEST_F(AbTests, ADesignersTextIsKeptAsWrittenKeyOrderIncluded) {
    WriteData("host/remote_config.json", "{}");
    LaunchToMenu();
    // The whole text is compared, so parsing it and writing it back with sorted keys would fail:
    // adAtLevel would then come first.
    EXPECT_EQ(Prefs::GetString("Fetched_Monetization_Test"), R"({"testVariant":"A","adGap":30,"adAtLevel":2})");
}

TEST_F(AbTests, TwoRecordsOfOneTestAreRefusedAndTheSaveIsLeftAlone) {
    WriteData("ab_tests.json", R"({"records": [
        {"AbTestType": "None", "testName": "Retired", "testStrings": [{}]},
        {"AbTestType": "None", "testName": "Retired too", "testStrings": [{}]},
        {"AbTestType": "Monetization_Test", "testName": "Pacing", "testStrings": [{"adGap": 1}]},
        {"AbTestType": "Monetization_Test", "testName": "Pacing again", "testStrings": [{"adGap": 2}]}]})");
    // Two records of None may stand side by side, so the error must name the second pacing record
    // and the one it repeats, and not records[1].
    const auto namesTheRepeat =
        testing::AllOf(HasSubstr("ab_tests.json: records[3].AbTestType: repeats the test of records[2]"),
                       testing::Not(HasSubstr("records[1]")));
    EXPECT_THAT([this] { game.Launch(); }, ThrowsMessage<DataError>(namesTheRepeat));
    // The refusal has to come before anything is written to the save folder.
    EXPECT_TRUE(std::filesystem::is_empty(save.Path()));
}

}  // namespace
