/*
 * Checks the numbers shown during play: abbreviated amounts, coins earned for kills, and the
 * progress bar with its level icon. The number formats need only a label, while the other tests
 * launch the game and compare its labels with the saved coins.
 */
#include "game/data/Structs.h"
#include "platform/ui/UiRect.h"
#include "support/ScreenTest.h"

namespace {

using NumberFormats = WorldTest;
using Counters = ScreenTest;

TEST_F(NumberFormats, AbbreviateAboveFourDigits) {
    // The suffix is chosen before rounding to two decimals, so 999999 shows as 1000.00K and not as
    // 1.00M. AF is the last suffix, standing for 1e36, which is why 1e40 gives 10000.00AF.
    const struct {
        double value;
        const char *plain, *reward;
    } cases[] = {{0, "0", "+0"},
                 {2.5, "3", "+2.5"},
                 {11.000000000000002, "11", "+11"},
                 {9999, "9999", "+9999"},
                 {9999.5, "10.00K", "+10.00K"},
                 {12345, "12.35K", "+12.35K"},
                 {999999, "1000.00K", "+1000.00K"},
                 {1.5e6, "1.50M", "+1.50M"},
                 {2e21, "2.00AA", "+2.00AA"},
                 {1e40, "10000.00AF", "+10000.00AF"}};
    Label& label = Node::Create("Label").Add<Label>();
    for (const auto& [value, plain, reward] : cases) {
        UiManager::SetTextValue(label, value);
        EXPECT_EQ(label.Text(), plain);
        UiManager::SetTextValue(label, value, true);
        EXPECT_EQ(label.Text(), reward);
        // The argument's type matters: true gives the reward form with a plus sign, the integer 1
        // the multiplier form.
        UiManager::SetTextValue(label, value, 1);
        EXPECT_EQ(label.Text(), "x" + std::string(plain));
    }
    EXPECT_NO_THROW(UiManager::SetTextValue(Ref<Label>(), 1));
}

TEST_F(Counters, KillsPayByKindAndRevenueFactor) {
    LaunchWith(R"({"Revenue": 4})");
    game.Tap("LevelStart");
    EXPECT_EQ(game.TextOf("LevelRewardText"), "");
    // Revenue level 4 means a factor of 1.3, so the barrel's 15 becomes 19.5, which the coin label
    // rounds to 20.
    Screens().AiKill(HurdleType::Wooden_Barrel);
    EXPECT_EQ(game.TextOf("LevelRewardText"), "+19.5");
    EXPECT_EQ(game.TextOf("CoinText"), "20");

    using enum HurdleType;
    for (const HurdleType kind : {AiSolider, AiMonster, PrizeCrate, Barrel_1, TowerCrate}) Screens().AiKill(kind);
    // The barrel killed above counts as well: 1.3 * 255 = 331.5.
    EXPECT_DOUBLE_EQ(Prefs_Manager::Coins(), 1.3 * (15 + 10 + 150 + 80));

    game.Wait(0.5);
    EXPECT_EQ(Screens().CoinText[0]->GetNode().LocalScale(), kOne) << "the punches must not add up";
}

TEST_F(Counters, ProgressIsClampedAndOnlyTheLevelsIconShows) {
    LaunchToMenu();
    // The bar is 500 units long and slides in from the left: 0.125 gives 500 * (0.125 - 1) =
    // -437.5, and 12.5 percent is rounded up to 13.
    const struct {
        float progress, x;
        const char* text;
    } cases[] = {{-1, -500, "0%"}, {0.125f, -437.5f, "13%"}, {7, 0, "100%"}};
    for (const auto& [progress, x, text] : cases) {
        Screens().UpdateFill(progress);
        EXPECT_EQ(Screens().LevelProgressFillBar->AnchoredPosition().x, x);
        EXPECT_EQ(Screens().levelPercText->Text(), text);
    }

    EXPECT_EQ(game.TextOf("levelName"), "Empty Road");
    const auto isOn = [](const Ref<Node>& icon) { return icon->ActiveSelf(); };
    EXPECT_TRUE(isOn(Screens().levelIcon[3]));
    EXPECT_EQ(std::ranges::count_if(Screens().levelIcon, isOn), 1);
    // An icon index out of range must switch off the old icon and show none.
    Screens().SetLevelDetails({"Nowhere", 99});
    EXPECT_EQ(std::ranges::count_if(Screens().levelIcon, isOn), 0);
}

}  // namespace
