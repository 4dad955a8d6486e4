/*
 * Drives the upgrade cards through launches of the game and reads back what the player would see
 * and hear. Each test writes a save, taps a card's press handler, then compares the labels, the
 * totals, the saved values and the sounds. What pays differs between tests: coins, diamonds once a
 * card has run short, or nothing at all. The order of the taps matters, because a purchase changes
 * the price and the balance that the next check relies on.
 */
#include "platform/animation/Animator.h"
#include "platform/ui/UiRect.h"
#include "presentation/hud/UpgradeButton.h"
#include "support/ScreenTest.h"

using testing::Contains;
using testing::Not;
using enum UpgradeType;

namespace {

class Upgrades : public ScreenTest {
protected:
    // The enum's value is the index, so the order of upgradeButtons has to match UpgradeType.
    static UpgradeButton& Card(UpgradeType type) { return *Screens().upgradeButtons[int(type)]; }
    static bool IsShaded(UpgradeType type) { return Card(type).BlackLayer->GetNode().ActiveSelf(); }
};

TEST_F(Upgrades, CoinsBuyUntilShortAndThenDiamondsAtARisingPrice) {
    LaunchWith(R"({"Coins": "200", "Diamonds": 3})");
    game.Tap("OnPressButton.Damage");
    EXPECT_EQ(game.TextOf("CoinText"), "100");
    EXPECT_EQ(game.TextOf("coinsDeductor"), "-100");
    // Paying 100 leaves 100 coins, which is short of 151 here but still enough for FireRate at
    // 100, so one card is shaded and the other is not.
    EXPECT_EQ(Card(Damage).PriceTxt->Text(), "151");
    EXPECT_TRUE(IsShaded(Damage));
    EXPECT_FALSE(IsShaded(FireRate));

    game.Tap("OnPressButton.FireRate");
    EXPECT_TRUE(Card(FireRate).isCoins) << "only one card a level switches to diamonds";

    for (const std::string price : {"1", "2"}) {
        EXPECT_EQ(game.TextOf("DaimondText"), price);
        game.Tap("OnPressButton.Damage");
        EXPECT_EQ(game.TextOf("diamondsDeductor"), "-" + price);
    }
    // Level 1, plus one purchase for coins and two for diamonds, which cost 1 + 2 and use up the 3
    // in the save.
    EXPECT_EQ(Prefs_Manager::Damage_Lvl(), 4);
    EXPECT_EQ(game.TextOf("DiamondText"), "0");

    game.Tap("OnPressButton.Damage");
    EXPECT_TRUE(game.IsShown("Shop"));
    game.Tap("OnClickBackShopBtn");
    EXPECT_FALSE(game.IsShown("diamondsDeductor"));

    Lose();
    game.Tap("OnClickNextBtn");
    AwaitNextLevel();
    EXPECT_FALSE(game.IsShown("NoCoin"));
    Screens().UpdateCoinUI(Revenue, true);
    // The price in diamonds rose during the last level, and a new level starts it at 1 again.
    EXPECT_EQ(game.TextOf("DaimondText"), "1");
}

TEST_F(Upgrades, APressThatBuysNothingShakes) {
    for (const auto& [saved, price] :
         {std::pair{R"({"Coins": "99"})", "100"}, {R"({"Coins": "1e30", "FireRate": 42})", "MAX"}}) {
        LaunchWith(saved);
        const double coins = Prefs_Manager::Coins();
        game.Tap("OnPressButton.FireRate");
        EXPECT_EQ(game.TextOf("PriceTxt"), price);
        EXPECT_TRUE(IsShaded(FireRate));
        EXPECT_EQ(Card(FireRate).animator->CurrentState(), "Shake");
        EXPECT_THAT(Heard(), Contains("UpgradeLevel"));
        EXPECT_EQ(Prefs_Manager::Coins(), coins);
    }
}

TEST_F(Upgrades, EveryFifthPurchaseBeginsATier) {
    LaunchWith(R"({"Coins": "1e9"})");
    UpgradeButton& card = Card(Revenue);
    const struct {
        const char *progress, *factor;
        float fillX;
    } levels[] = {{"0/5", "x1", -270},   {"1/5", "x1.1", -216}, {"2/5", "x1.2", -162},
                  {"3/5", "x1.3", -108}, {"4/5", "x1.4", -54},  {"5/5", "x1.5", 0}};
    // The checks come before the tap, so the row for 5/5 sees five purchases and still no tier
    // sound; the sixth one sets it off. The fill moves 270 / 5 = 54 with each purchase.
    for (const auto& [progress, factor, fillX] : levels) {
        EXPECT_EQ(card.Upgrade_Text->Text(), progress);
        EXPECT_EQ(card.MutltipulerText->Text(), factor);
        EXPECT_NEAR(card.fill->AnchoredPosition().x, fillX, 0.01);
        EXPECT_THAT(Heard(), Not(Contains("tierUpgrade")));
        EXPECT_FALSE(card.ringParticle->ActiveSelf());
        game.Tap("OnPressButton.Revenue");
    }
    EXPECT_EQ(card.LevelTxt->Text(), "7");
    EXPECT_EQ(card.Upgrade_Text->Text(), "1/5");
    EXPECT_TRUE(card.ringParticle->ActiveSelf());
    EXPECT_THAT(Heard(), Contains("tierUpgrade"));

    game.Wait(3);
    // Otherwise the tierUpgrade from the purchase above would still be in the list and fail the
    // check.
    game.ClearEvents();
    game.Tap("OnPressButton.FireRate");
    EXPECT_THAT(Heard(), Not(Contains("tierUpgrade"))) << "a mere refresh celebrates nothing";
}

}  // namespace
