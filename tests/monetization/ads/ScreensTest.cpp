/*
 * Times the screens and widgets around advertisements on the simulated clock: the splash, the
 * loading screen, a reward button whose icon spins while it waits, and the test panel. A test
 * holds a screen or a part of it by Ref and waits until that turns empty, which shows that the
 * screen has destroyed itself. Expected moments are read from Time::Now(), so each case launches
 * afresh.
 */
#include "content/ads/TimedScreens.h"
#include "content/art/Icons.h"
#include "content/devtools/AdvertisingPanel.h"
#include "content/screens/kit/Widgets.h"
#include "monetization/ads/MrecLoadingScreen.h"
#include "monetization/ads/RewardedAdButton.h"
#include "monetization/ads/SplashScreenManager.h"
#include "platform/core/Scenes.h"
#include "platform/storage/Prefs.h"
#include "support/AdsTest.h"

namespace {

using namespace Widgets;

using TimedScreens = AdsTest;

TEST_F(TimedScreens, TheSplashFillsFastThenSlowlyAndCanBeHurried) {
    const struct {
        bool hurried;
        double untilSlowing, untilFull;
    } cases[] = {{false, 2.45, 6.65}, {true, 0.17, 1.35}};
    for (const auto& [hurried, untilSlowing, untilFull] : cases) {
        Launch([] { BuildSplashScreen({.shown = true}); });
        if (hurried) SplashScreenManager::FillImmediately();
        const Ref<UiRect> bar = Scenes::Find<SplashScreenManager>()->loadingFillRT;
        // The bar slides instead of growing, so its progress is read from its offset. At -0.3 of
        // its width the fast part ends.
        game.WaitFor([&] { return bar->AnchoredPosition().x >= -0.3f * bar->Size().x; });
        EXPECT_NEAR(Time::Now(), untilSlowing, 0.03);
        game.WaitFor([&] { return !bar; });
        EXPECT_NEAR(Time::Now(), untilFull, 0.15);
        EXPECT_THAT(game.LogLines(), ElementsAre("end Splash", "Splash Screen Ended"));
        EXPECT_EQ(Prefs::GetInt("Lunch"), 5);
    }
    // The last splash is gone by now, so hurrying it only writes a line.
    SplashScreenManager::FillImmediately();
    EXPECT_THAT(game.LogLines(), Contains("Splash Screen Instance was not found"));
}

TEST_F(TimedScreens, TheLoadingScreenIsSkippedInTheFirstSeconds) {
    const struct {
        double createdAt;
        bool announcesASkip;
        double lasts;
        int ends;
    } cases[] = {{2, false, 0, 0}, {2, true, 0, 1}, {4, false, 6.65, 1}};
    for (const auto& [createdAt, announcesASkip, lasts, expectedEnds] : cases) {
        Launch();
        game.Wait(createdAt);
        BuildTimedLoadingScreen({.shown = true});
        const Ref<MrecLoadingScreen> screen = Scenes::Find<MrecLoadingScreen>();
        int ends = 0;
        // Both the flag and the listener are set in the frame of the creation, before a skip can
        // take place.
        screen->invokeScreenEndFirstTime = announcesASkip;
        screen->onLoadingScreenEnded.Add(*screen, [&] { ++ends; });
        game.WaitFor([&] { return !screen; });
        EXPECT_NEAR(Time::Now() - createdAt, lasts, 0.1);
        EXPECT_EQ(ends, expectedEnds);
        // The flag is shared by all screens, so a skipped one has to clear it too.
        EXPECT_FALSE(MrecLoadingScreen::isLoading);
    }
}

class RewardedButton : public AdsTest {
protected:
    void Start() {
        StartAndLoad([this] {
            const auto [button, face] = AddButton(CreateCanvas("Canvas"), "Reward", Place::Whole(300), Hue::Green);
            icon = AddIcon(face, Art::kAdvertisement, Place::Middle({0, 0}, {100, 100}));
            button.onClick.Add(button, [this] { RequestReward(); });
            auto& decoration = button.GetNode().Add<RewardedAdButton>();
            decoration.adIconImage = icon;
            decoration.loadingIconColor = kBlack;
            decoration.recheckingTime = 0.5f;
        });
    }

    // Turning is judged over a single frame, and the sprite and colour have to agree with it:
    // black spinner while turning, white icon at rest.
    bool Spins() {
        const Quat before = icon->GetNode().LocalRotation();
        game.Step();
        const bool turned = icon->GetNode().LocalRotation() != before;
        EXPECT_EQ(icon->sprite, turned ? &Art::kSpinner : &Art::kAdvertisement);
        EXPECT_EQ(icon->color, turned ? kBlack : kWhite);
        return turned;
    }

    Ref<Image> icon;
};

TEST_F(RewardedButton, SpinsFromAPressUntilACheckFindsAnAdvertisement) {
    kits.firstNetwork.fill = kits.secondNetwork.fill = false;
    Start();
    // An empty stock alone does not start the spinning; that takes a press.
    EXPECT_FALSE(Spins());

    Running().profile.secondNetwork.fill = true;
    // Stopped before the press, so five seconds of waiting leave the three-second hold untouched,
    // although the second network can now fill.
    Time::SetScale(0);
    game.Tap("Reward");
    game.Wait(5);
    EXPECT_TRUE(Spins()) << "checks are held back for three seconds of game time";
    Time::SetScale(1);
    // Three seconds of hold and one recheck of half a second, with a little to spare.
    game.Wait(3.6);
    EXPECT_FALSE(Spins());
    EXPECT_EQ(icon->GetNode().LocalRotation(), kNoRotation);

    game.SetOnline(false);
    // Long enough for the online check, up to five seconds late, and for the recheck after it. The
    // icon then spins without a press.
    game.Wait(6);
    EXPECT_TRUE(Spins());
}

using TestPanel = AdsTest;

TEST_F(TestPanel, ShowsEachFormatFromTheChosenNetwork) {
    WriteSave(R"({"ShowAppOpenAfterwards": 1})");
    PatchData("host/device.json", R"({"decimalSeparator": ","})");
    StartAndLoad([] { AddAdvertisingPanel(CreateCanvas("Canvas")); });
    game.Tap("ShowAppOpen");
    Watch(0);
    game.Tap("SwitchToAdmob");
    game.Tap("ShowRewarded");
    Watch(4);
    game.Tap("SwitchToApplovin");
    game.Tap("ShowRewarded");
    Watch(1);
    // The close has just restarted the gap, so the countdown stands at 19 and some hundredths,
    // written with the device's comma.
    EXPECT_THAT(game.TextOf("Text"), testing::MatchesRegex("  19,[0-9][0-9]"));
    game.Wait(kGap);
    game.Tap("ShowInterstitial");
    EXPECT_THAT(AdsShown(), ElementsAre("first AppOpen", "first Rewarded", "second Rewarded", "second Interstitial"));
    EXPECT_THAT(Reported("toast", "text"), ElementsAre("Rewarded Ad Completed", "Rewarded Ad NOT Completed"));
}

}  // namespace
