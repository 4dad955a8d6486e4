/*
 * Tests the timed offers in two layers. The Countdown tests use a DurationHandler alone, feeding
 * it saved starts and shifting the phone's clock, and check its text and its two flags. The Offers
 * tests play whole launches with a remote record that says when the starter and bumper offers open
 * and how long they last. State carries over from one launch to the next through the save, so the
 * order of wins, losses and relaunches decides which offer is due.
 */
#include "ab_testing/AbTestListener.h"
#include "monetization/QB_Extensions.h"
#include "platform/core/Application.h"
#include "presentation/shop/DurationHandler.h"
#include "support/ScreenTest.h"

namespace {

constexpr double kMinute = 60, kHour = 60 * kMinute;

using Countdown = WorldTest;

TEST_F(Countdown, ShowsItsLargestUnits) {
    const struct {
        double secondsLeft;
        const char* text;
    } cases[] = {{29 * kHour + 59 * kMinute + 10, "1D 5H 59m"},
                 {24 * kHour + 5, "1D 0H 0m"},
                 {23 * kHour + 30 * kMinute + 10, "23H 30m"},
                 {59 * kMinute + 30.5, "59m 30s"},
                 {0.5, "0m 0s"},
                 {-0.5, ""}};
    for (const auto& [secondsLeft, text] : cases) {
        DurationHandler countdown("Iap_Test");
        countdown.durationHours = 48;
        countdown.OnStartTime();
        // Leaves about secondsLeft of the 48 hours: for 29 h 59 min 10 s the clock jumps by 18 h 0
        // min 50 s. The spare seconds keep the shown minute from tipping over while the test runs.
        game.ShiftClock(48 * kHour - secondsLeft);
        EXPECT_EQ(countdown.UpDateTime().View(), text);
        EXPECT_EQ(countdown.isExpired, secondsLeft < 0);
    }
}

TEST_F(Countdown, SurvivesAnySavedStartAndAnyDuration) {
    const std::string now = std::to_string(Application::LocalClockTicks());
    const struct {
        std::string saved;
        float hours;
        bool started, expired;
    } cases[] = {{"", 1, false, false},
                 {"soon", 1, false, false},
                 {"-5", 1, false, false},
                 {"9223372036854775807", 1, false, false},
                 {"99999999999999999999", 1, false, false},
                 {"1", 1, true, true},
                 {"3155378975999999999", 3e38f, true, false},
                 {now, 3e38f, true, false},
                 {"1", -3e38f, true, true}};
    // A start that is empty, unreadable, negative or too large counts as not started, which is
    // different from expired. A duration of 3e38 hours is near the largest float and far beyond a
    // 64-bit count of ticks, so neither sign may overflow into the wrong answer.
    for (const auto& [saved, hours, started, expired] : cases) {
        DurationHandler countdown("Iap_Test");
        countdown.SetDuration(saved);
        countdown.durationHours = hours;
        countdown.OnStartUp();
        EXPECT_EQ(countdown.timeStarted, started) << saved;
        EXPECT_EQ(countdown.isExpired, expired) << saved;
    }
}

class Offers : public ScreenTest {
protected:
    Offers() { SetOffers(); }

    void SetOffers(const nlohmann::json& changes = nlohmann::json::object()) {
        nlohmann::json record{{"showIapPacks", true},          {"showStarterPackOnFail", true},
                              {"starterPackShowLevel", 1},     {"bumperPackSessionCount", 100},
                              {"starterPackDurationHours", 2}, {"bumperPackDurationHours", 48}};
        // Each call starts from the defaults, so changes from an earlier call do not pile up. The
        // session count of 100 keeps the bumper offer out of tests that launch a few times.
        record.update(changes);
        SetRemote("Iap_Packs_Test", record);
    }

    void WinAndMoveOn() {
        Win();
        AwaitNextLevel();
        game.Step();
    }

    // Hands a record straight to the listeners while the game runs, with no launch in between.
    static void Announce(bool showIapPacks) {
        IapPackAbTestJson record;
        record.showIapPacks = showIapPacks;
        KV::AbTesting::AbTestListener::InvokeForType(KV::AbTesting::AbTestType::Iap_Packs_Test, record);
    }
};

TEST_F(Offers, TheStarterOfferBeginsAtItsLevelAndRunsOutByThePhonesClock) {
    SetOffers({{"starterPackShowLevel", 2}});
    LaunchToMenu();
    WinAndMoveOn();
    // With a show level of 2, the first win does not bring the starter offer, but the second does.
    EXPECT_TRUE(game.IsShown("OpenPack.RemoveAds"));
    EXPECT_FALSE(game.IsShown("OpenPack.StarterPack"));
    WinAndMoveOn();
    EXPECT_FALSE(game.IsShown("Menu"));
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("TimerText"), "1H 59m");
    game.Tap("CloseAllPacks");

    // 120 minutes less 90 leave 30, and the seconds already played bring the text down to 29m. The
    // further hour below takes it past its end.
    game.ShiftClock(90 * kMinute);
    RelaunchToMenu();
    game.Tap("OnClickShopBtn");
    game.Wait(1);
    game.Tap("OnClickStarterPackShop");
    game.Step();
    EXPECT_THAT(game.TextOf("TimerText"), testing::StartsWith("29m "));
    game.ShiftClock(kHour);
    game.Wait(1.1);
    EXPECT_EQ(game.TextOf("TimerText"), "00:00:00");
    game.Tap("CloseAllPacks");
    game.Wait(1.1);
    EXPECT_FALSE(game.IsShown("OpenPack.StarterPack"));

    // An offer that has run out must not begin afresh with a new launch or another win.
    RelaunchToMenu();
    WinAndMoveOn();
    EXPECT_TRUE(game.IsShown("Menu"));
    EXPECT_FALSE(game.IsShown("OpenPack.StarterPack"));
}

TEST_F(Offers, EverySixthLossBringsARunningStarterOfferBack) {
    LaunchToMenu();
    // The win opens the offer and starts its two hours. Closing the popup leaves it running, which
    // the sixth loss depends on.
    WinAndMoveOn();
    game.Tap("CloseAllPacks");
    for (int losses = 1; losses <= 6; ++losses) {
        Lose();
        game.Tap("OnClickNextBtn");
        AwaitNextLevel();
        EXPECT_EQ(game.IsShown("StarterPack"), losses == 6) << losses;
    }
}

TEST_F(Offers, TheBumperOfferOpensOnceALaunchBeyondItsSessionCount) {
    SetOffers({{"bumperPackSessionCount", 2}});
    // The count of 2 has to be exceeded: sessions 1 and 2 show nothing, session 3 does.
    for (int session = 1; session <= 3; ++session) {
        RelaunchToMenu();
        EXPECT_EQ(game.IsShown("BumperPack"), session == 3) << session;
    }
    game.Tap("CloseAllPacks");
    Lose();
    game.Tap("OnClickNextBtn");
    AwaitNextLevel();
    // The popup has had its one opening in this launch, so from here it is reached through its
    // entry in the menu.
    game.Tap("OpenPack.BumperPack");

    game.Tap("OnClickBuy.BumperPack");
    EXPECT_EQ(game.TextOf("RewardText"), "+100");
    game.Tap("OnClickCloseRewardPanel");
    EXPECT_EQ(Prefs_Manager::Diamonds(), 100);
    EXPECT_TRUE(QB_Extensions::AdsRemoved());
    EXPECT_TRUE(game.Locate("LevelStart"));

    // This is the fourth session, still beyond the count, so it is the purchase that keeps the
    // offer away.
    RelaunchToMenu();
    EXPECT_FALSE(game.IsShown("BumperPack"));
}

TEST_F(Offers, ALaterRecordCanEndTheOffersButNotUndoTheRemovalOfAdvertisements) {
    LaunchToMenu();
    Announce(false);
    EXPECT_FALSE(game.IsShown("OpenPack.RemoveAds"));
    // The entry comes back as long as nothing is bought; the same record after the purchase must
    // leave it hidden.
    Announce(true);
    game.Tap("OpenPack.RemoveAds");
    game.Tap("OnClickBuy.RemoveAds");
    Announce(true);
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("OpenPack.RemoveAds"));
}

}  // namespace
