#include <gmock/gmock.h>

#include "host/standins/kits/AnalyticsFile.h"
#include "platform/kits/FirstNetworkKit.h"
#include "platform/kits/Kits.h"
#include "platform/storage/DataProblems.h"
#include "support/GameTest.h"

namespace {

using StandInKitsTest = GameTest;

TEST_F(StandInKitsTest, TheAnalyticsFileKeepsOnlyTheNewerWholeLines) {
    const std::filesystem::path path = save.Path() / "analytics.jsonl";
    const AnalyticsFile file(path);
    for (int number = 0; number < 1000; ++number) {
        // Each line takes about 1 kB, so a thousand of them come to about 1 MB. The brackets show
        // afterwards whether a line was cut.
        file.Append("<" + std::string(1000, ' ') + std::to_string(number) + ">");
        ASSERT_LE(std::filesystem::file_size(path), AnalyticsFile::kLargestSize);
    }
    const std::string text = ReadWholeFile(path);
    // Starting with "<" means that old lines were dropped whole. Finding 900 as well as 999 shows
    // that at least the newest hundred survive a trim.
    EXPECT_TRUE(text.starts_with("<") && text.ends_with(" 999>\n"));
    EXPECT_THAT(text, testing::HasSubstr(" 900>\n"));
}

TEST_F(StandInKitsTest, ABadProfileIsRefusedWithEveryProblemNamed) {
    PatchData("host/kits.json", R"({"firstNetwork": {"showing": "Explodes", "paid": {"Video": 1}},
                                    "service": {"checks": []}, "events": {"startSeconds": -1}})");
    WriteData("host/remote_config.json", R"({"Revenue_Test": {}})");
    using testing::HasSubstr;
    // One exception has to name all five problems, from both files, and not stop at the first.
    EXPECT_THAT([this] { LaunchScene(); }, testing::ThrowsMessage<DataError>(testing::AllOf(
                                               HasSubstr("showing"), HasSubstr("Video"), HasSubstr("checks"),
                                               HasSubstr("startSeconds"), HasSubstr("Revenue_Test"))));
}

TEST_F(StandInKitsTest, AnInterstitialPausesTheGameAndCanBeClosedAfterASecond) {
    PatchData("host/kits.json", R"({"firstNetwork": {"loadSeconds": 0}})");
    LaunchScene();
    std::shared_ptr<FirstNetworkKit::Ad> ad;
    GetKits().firstNetwork.Load(FirstNetworkKit::Format::Interstitial, "unit", {},
                                [&](const FirstNetworkKit::LoadResult& result) { ad = result.ad; });
    // Even with a load time of zero the result waits for the next step, so callers can finish
    // their own set-up first.
    EXPECT_FALSE(ad) << "a report never comes inside the call";
    game.Step();
    ASSERT_TRUE(ad);

    ad->Show({});
    game.Wait(0.9);
    EXPECT_TRUE(game.GetHandset().ApplicationPaused());
    EXPECT_FALSE(game.IsShown("CloseAd"));
    // The button is still hidden at 0.9 s, so Tap has to wait for it to appear.
    game.Tap("CloseAd");
    EXPECT_FALSE(game.GetHandset().ApplicationPaused());
    EXPECT_FALSE(ad->CanShow());
}

}  // namespace
