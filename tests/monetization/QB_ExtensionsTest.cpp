/*
 * Pins down edge results of the helpers: the online check that lags behind, debug lines behind
 * settings, memory rounding, and the text and enum conversions. Tests that need a running game
 * launch it through the fixture and move its simulated clock; the conversions run without one.
 */
#include "monetization/QB_Extensions.h"
#include "support/AdsTest.h"

namespace {

using Extensions = AdsTest;

TEST_F(Extensions, TheInternetCheckIsUpToFiveSecondsLate) {
    Launch();
    EXPECT_TRUE(QB_Extensions::InternetAvailable());
    game.SetOnline(false);
    // Offline since 0 s, the game still gets the old answer at 4.9 s and the new one at 5.0 s.
    game.Wait(4.9);
    EXPECT_TRUE(QB_Extensions::InternetAvailable());
    game.Wait(0.1);
    EXPECT_FALSE(QB_Extensions::InternetAvailable());
}

TEST_F(Extensions, DebugLinesFollowTheirSwitches) {
    settings.showDebugOnToast = true;
    for (const bool logs : {false, true}) {
        settings.debugLogs = logs;
        Launch();
        QB_Extensions::LogDebug("{note}");
        QB_Extensions::LogError("error");
        game.Step();
        EXPECT_EQ(game.LogLines(), (logs ? Texts{"{note}", "error"} : Texts{}));
        EXPECT_EQ(Reported("toast", "text"), logs ? Texts{"{note}"} : Texts{});
    }
}

TEST_F(Extensions, MemoryIsRoundedUpToATenthOfAGigabyte) {
    // 3073 / 1024 is just over 3.0 and becomes 3.1, while exactly 3072 stays at 3.0.
    for (const auto& [megabytes, gigabytes] : {std::pair(2048, 2.0f), {3072, 3.0f}, {3073, 3.1f}, {3800, 3.8f}}) {
        PatchData("host/device.json", fmt::format(R"({{"memoryMB": {}}})", megabytes));
        Launch();
        EXPECT_EQ(QB_Extensions::RamSize(), gigabytes);
    }
}

enum class Signed { Low = -1, Zero = 0, High = 7 };

TEST(ExtensionsForText, HandleTheirEdges) {
    EXPECT_EQ(QB_Extensions::DictionaryToString({}), "{}");
    // Pairs keep their given order, and the space and comma ending the last value are cut off.
    EXPECT_EQ(QB_Extensions::DictionaryToString({{"b", "1"}, {"a", "2 ,"}}), "{b : 1, a : 2}");
    EXPECT_EQ(QB_Extensions::FirstLetterCapital("won it"), "Won it");
    EXPECT_EQ(QB_Extensions::FirstLetterSmall("WON"), "wON");
    EXPECT_EQ(QB_Extensions::FirstLetterSmall(""), "");
    // Indexes follow the values read as unsigned: 0, then 7, then -1 as the largest. A value
    // without an enumerator gives -1.
    EXPECT_EQ(QB_Extensions::EnumIndex(Signed::High), 1);
    EXPECT_EQ(QB_Extensions::EnumIndex(Signed::Low), 2);
    EXPECT_EQ(QB_Extensions::EnumIndex(Signed(3)), -1);
}

}  // namespace
