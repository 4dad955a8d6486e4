/*
 * Checks that the shop pays out what was bought, once, however its reward popup ends. A purchase
 * opens the popup first and the diamonds are credited later, so the tests close it, let it time
 * out, replace it, hide it, suspend the game or quit, and then read the total. The rest covers the
 * upper limit of the total, rewarded advertisements, the one-time packs and the opening animation.
 */
#include <limits>

#include "monetization/QB_Extensions.h"
#include "platform/ui/UiRect.h"
#include "presentation/shop/ShopPanel.h"
#include "support/ScreenTest.h"

using testing::Contains;
using testing::Not;

namespace {

class Shop : public ScreenTest {
protected:
    ShopPanel& Open(std::string_view saved = "{}") {
        LaunchWith(saved);
        game.Tap("OnClickShopBtn");
        // Outlasts the entries' pop-in. The panel belongs to this launch, so it has to be fetched
        // again after a relaunch.
        game.Wait(1);
        return *Screens().shopPanel;
    }
};

TEST_F(Shop, CreditsWhenThePopupClosesByItselfOrByItsButton) {
    Open();
    game.Tap("OnClikckAddDaimondPack.10");
    EXPECT_EQ(game.TextOf("RewardText"), "+10");
    EXPECT_FALSE(game.IsShown("CloseBtn"));
    // 1.9 s and then 0.2 s more bracket the popup's own closing at about 2 s; the diamonds come
    // with the closing, not with the purchase.
    game.Wait(1.9);
    EXPECT_EQ(Prefs_Manager::Diamonds(), 0);
    game.Wait(0.2);
    EXPECT_EQ(game.TextOf("DiamondText"), "10");
    EXPECT_THAT(Heard(), Not(Contains("GetReward")));

    game.Tap("OnClikckAddDaimondPack.100");
    game.Tap("OnClickCloseRewardPanel");
    EXPECT_THAT(Heard(), Contains("GetReward"));
    // Long enough for the automatic closing to fall due as well: 10 + 100 must stay 110 and not
    // become 210.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("DiamondText"), "110");
}

TEST_F(Shop, APendingGrantIsCreditedExactlyOnceWhateverReplacesIt) {
    ShopPanel& shop = Open();
    shop.AddDaimond(10);
    // The second grant takes the popup over from the first, whose 10 must not be lost. Hiding,
    // waiting, closing and quitting are then further chances to pay twice, and the total still has
    // to be 10 + 30 = 40.
    shop.AddDaimond(30);
    shop.SetActive(false);
    shop.SetActive(true);
    game.Wait(3);
    shop.CloseReward();
    RelaunchToMenu();
    EXPECT_EQ(Prefs_Manager::Diamonds(), 40);
}

TEST_F(Shop, LeavingTheGameWhileThePopupIsUpKeepsItsDiamonds) {
    LaunchWith("{}");
    Screens().shopPanel->GrantPack(PackType::StarterPack);
    RelaunchToMenu();
    EXPECT_EQ(Prefs_Manager::Diamonds(), 30);

    Screens().shopPanel->AddDaimond(10);
    game.Suspend(60);
    EXPECT_EQ(Prefs_Manager::Diamonds(), 40);
    // Suspending has already paid, and the popup is still there to be closed, which must add
    // nothing.
    game.Tap("OnClickCloseRewardPanel");
    EXPECT_EQ(game.TextOf("DiamondText"), "40");
}

TEST_F(Shop, TheTotalStopsAtTheLargestInt) {
    Open(R"({"Diamonds": 2147483640})");
    // 2147483640 + 30 passes 2147483647, so the sum has to be capped and must not wrap round to a
    // negative total.
    game.Tap("OnClikckAddDaimondPack.30");
    game.Wait(3);
    EXPECT_EQ(Prefs_Manager::Diamonds(), std::numeric_limits<int>::max());
}

TEST_F(Shop, OnlyAWatchedAdvertisementGivesItsDiamond) {
    Open();
    SetOnline(false);
    game.Tap("OnClikckAddDaimondPackOnAd");
    EXPECT_FALSE(game.IsShown("RewardPanel"));
    SetOnline(true);
    game.Tap("OnClikckAddDaimondPackOnAd");
    WatchAdvertisement();
    game.Wait(3);
    // One diamond and not two, so the offline tap has left nothing behind that pays later.
    EXPECT_EQ(Prefs_Manager::Diamonds(), 1);
}

TEST_F(Shop, AnyOneTimePackRemovesAdvertisementsAndAllThreeEntriesForGood) {
    for (const auto& [entry, diamonds] :
         {std::pair{"OnClickStarterPackShop", 30}, {"OnClickBumperPackShop", 100}, {"OnClickRemoveAdsShop", 0}}) {
        // Each pack gets a fresh, empty save, so the effects of one cannot hide a failure of the
        // next.
        Open();
        game.Tap(entry);
        EXPECT_FALSE(game.IsShown("NonConsumeAble"));
        EXPECT_FALSE(game.Locate("LevelStart"));
        game.Wait(3);
        RelaunchToMenu();
        game.Tap("OnClickShopBtn");
        EXPECT_FALSE(game.IsShown("NonConsumeAble"));
        EXPECT_TRUE(QB_Extensions::AdsRemoved());
        EXPECT_EQ(Prefs_Manager::Diamonds(), diamonds);
    }
}

TEST_F(Shop, EntriesPopInFromTheLastEachTimeItOpens) {
    const UiRect& content = *Open().Content;
    // Opening a second time shows that the animation starts over and does not stay finished.
    game.Tap("OnClickBackShopBtn");
    game.Tap("OnClickShopBtn");
    game.Wait(0.1);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 307.9143f);
    EXPECT_GT(content.GetNode().LastChild()->LocalScale().x, 0.5f);
    EXPECT_EQ(content.GetNode().FirstChild()->LocalScale().x, 0);
    game.Wait(0.5);
    EXPECT_EQ(content.AnchoredPosition().y, 0);
    EXPECT_EQ(content.GetNode().FirstChild()->LocalScale().x, 1);
}

}  // namespace
