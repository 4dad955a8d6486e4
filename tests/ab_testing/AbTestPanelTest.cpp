/*
 * Drives the A/B test panel through the running game and checks which text governs a test: the
 * remote one, a bundled variant or an edit applied by hand. The fixture writes the bundled and
 * remote data first and then starts the game, so every panel test begins with the panel open on
 * the remote "Live" text. Reading the ad gap separately from the panel tells what is shown apart
 * from what the game obeys.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "ab_testing/AbTestPanelHandler.h"
#include "monetization/ads/AdsManager.h"
#include "platform/storage/Prefs.h"
#include "support/GameTest.h"

using Kv::Abtesting::AbTestPanelHandler;
using testing::HasSubstr;

namespace {

class AbTestPanel : public GameTest {
protected:
    AbTestPanel() {
        PatchData("ab_tests.json", R"({"records": [
            {"AbTestType": "Monetization_Test", "testName": "Pacing",
             "testStrings": [{"testVariant": "A", "adGap": 31}, {"testVariant": "B", "adGap": 32}]},
            {"AbTestType": "Revenue_Test", "testName": "Revenue", "testStrings": [{"testVariant": "Only"}]}]})");
        // The remote values are JSON text inside JSON strings, hence the escaped quotes. The gap
        // of 40 differs from the bundled 31 and 32, so a gap names its source.
        WriteData("host/remote_config.json", R"({"Monetization_Test": "{\"testVariant\": \"Live\", \"adGap\": 40}",
                                                 "Revenue_Test": "not { JSON, at all"})");
        Restart();
    }

    void Restart() {
        RelaunchToMenu();
        game.Tap("PanelToggle.true");
        game.Tap("Open Ab Testing");
    }

    static int Gap() { return AdsManager::Instance->AdsGapTime(); }
};

TEST_F(AbTestPanel, StepsRoundTheVariantsFromTheOneInUse) {
    EXPECT_EQ(game.TextOf("variantNameText"), "Live");
    EXPECT_EQ(game.TextOf("Description"), "Test Fetched From FireBase");

    // The steps form a ring of Live, A, B: forward from Live gives A, back gives Live again, and
    // back once more wraps round to B.
    const struct {
        const char *control, *variant, *gap;
    } steps[] = {{"ChangeVariants.true", "A", "31"},
                 {"ChangeVariants.false", "Live", "40"},
                 {"ChangeVariants.false", "B", "32"}};
    for (const auto& [control, variant, gap] : steps) {
        game.Tap(control);
        EXPECT_EQ(game.TextOf("variantNameText"), variant);
        EXPECT_EQ(game.TextOf("modifiedJsonText"),
                  fmt::format("{{\n\t\"testVariant\":\"{}\",\n\t\"adGap\":{}\n}}", variant, gap));
        // Stepping changes the modified text alone; the text in use stays as it was.
        EXPECT_EQ(game.TextOf("testJsonText"), "{\n\t\"testVariant\":\"Live\",\n\t\"adGap\":40\n}");
    }
}

TEST_F(AbTestPanel, AnAppliedEditGovernsFromTheNextStartUntilRemoteValuesAreChosenAgain) {
    const std::string edit = R"({"testVariant": "Mine", "adGap": 5})";
    game.Tap("modifiedJson");
    game.Type(edit);
    EXPECT_FALSE(game.IsShown("restartWarning"));
    game.Tap("OnApplyTest");
    EXPECT_TRUE(game.IsShown("restartWarning"));
    EXPECT_TRUE(game.IsShown("fetchingIndicatorOff"));
    EXPECT_EQ(game.TextOf("testJsonText"), edit);
    // Applying stores the edit but the running game keeps its gap; 5 takes over after the restart.
    // Going back to remote values below waits for a restart too.
    EXPECT_EQ(Gap(), 40);

    Restart();
    EXPECT_EQ(Gap(), 5);
    EXPECT_EQ(game.TextOf("variantNameText"), "Mine");
    EXPECT_EQ(game.TextOf("Description"), "Test Applied Locally");
    game.Tap("OnlineFetchingStatus");
    EXPECT_TRUE(game.IsShown("fetchingIndicatorOn"));
    EXPECT_EQ(Gap(), 5);

    Restart();
    EXPECT_EQ(Gap(), 40);
}

TEST_F(AbTestPanel, ShowsAnUnusableTextAsItIsAndAppliesNothingEmpty) {
    game.Tap("OnSelection.Revenue_Test");
    EXPECT_EQ(game.TextOf("testJsonText"), "not { JSON, at all");

    game.Tap("OnCLickClearTest");
    // Applying a cleared text must not even switch the game to local values, so the key itself has
    // to be absent.
    game.Tap("OnApplyTest");
    EXPECT_FALSE(Prefs::HasKey("SetTestLocally"));

    game.Tap("ChangeVariants.true");
    game.Tap("OnApplyTest");
    EXPECT_THAT(Prefs::GetString("Locally_Revenue_Test"), HasSubstr("Only"));

    game.Tap("EnableHandlerPanel.false");
    game.Tap("Open Ab Testing");
    EXPECT_EQ(game.TextOf("variantNameText"), "Live");
    // Reopening must not add a second button for the same test.
    EXPECT_EQ(std::ranges::count(game.Shown(), "OnSelection.Revenue_Test", &ShownObject::name), 1);
}

// An escaped quote does not end a string, but a quote after an escaped backslash does. In "{1}}"
// the surplus brace is kept, with no indent below zero.
TEST(FormatJsonForDisplay, BreaksAndIndentsOutsideQuotesOnly) {
    const struct {
        const char *json, *shown;
    } cases[] = {
        {"", ""},
        {R"({ "a" : [1, 2] })", "{\n\t\"a\":[\n\t\t1,\n\t\t2\n\t]\n}"},
        {R"("a, {b}: c")", R"("a, {b}: c")"},
        {R"("say \" a, b" )", R"("say \" a, b")"},
        {R"("c:\\" : "a b, c")", R"("c:\\":"a b, c")"},
        {"{1}}", "{\n\t1\n}\n}"},
    };
    for (const auto& [json, shown] : cases) EXPECT_EQ(AbTestPanelHandler::FormatJsonForDisplay(json), shown);
}

}  // namespace
