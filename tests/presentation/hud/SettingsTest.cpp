/*
 * Works the switches for sound, music, vibration and quality as a player would and checks their
 * effect at once and after a relaunch. It also covers the privacy links and the feedback of an
 * ordinary button. Sounds, vibrations and opened pages are read from what the game reported to its
 * host.
 */
#include "platform/render/Atmosphere.h"
#include "presentation/hud/Toggle.h"
#include "support/ScreenTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Settings = ScreenTest;

Vec2 Fog() { return {Atmosphere::Current().fogStartDistance, Atmosphere::Current().fogEndDistance}; }

TEST_F(Settings, SwitchesTakeEffectAtOnceOnBothPanelsAndAreKept) {
    LaunchToMenu();
    game.Tap("OnClickSettingBtn");
    game.Wait(0.5);
    game.ClearEvents();
    game.Tap("ToggleValue.Sound");
    // The switch acts before the tap gives feedback, so turning sound off is silent but still
    // felt.
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(game.Events("vibrate").size(), 1u);
    game.Wait(0.5);
    game.Tap("ToggleValue.Vibration");
    game.Tap("ToggleValue.Music");
    game.Tap("ToggleValue.Sound");
    // Sound is back on by the last tap, so that one alone is heard. With vibration off, the count
    // stays at the one from the first tap.
    EXPECT_THAT(Heard(), ElementsAre("button"));
    EXPECT_EQ(game.Events("vibrate").size(), 1u);

    game.Tap("OnClickSettingBackBtn");
    game.Tap("LevelStart");
    game.Tap("OnClickPauseBtn");
    // Vibration was switched off in the settings; the pause panel changes the same value back.
    game.Tap("ToggleValue.Vibration");
    EXPECT_TRUE(Prefs_Manager::VibrationEnabled());

    RelaunchToMenu();
    for (const Ref<Toggle>& toggle : Screens().MusicToggle) {
        EXPECT_TRUE(toggle->Off->ActiveSelf() && !toggle->On->ActiveSelf());
    }
    for (const Ref<Toggle>& toggle : Screens().soundToggle) EXPECT_TRUE(toggle->IsOn);
}

TEST_F(Settings, QualityHasItsOwnFogUntilTheNextLevel) {
    LaunchToMenu();
    EXPECT_EQ(Fog(), Vec2(33, 47));
    game.Tap("OnClickSettingBtn");
    game.Tap("ToggleValue.SD");
    EXPECT_EQ(Fog(), Vec2(37, 44));
    game.Tap("ToggleValue.HD");
    EXPECT_EQ(Fog(), Vec2(20.65f, 44));
    RelaunchToMenu();
    // The level brings back its own end distance of 47, while the start distance still comes from
    // the saved HD choice.
    EXPECT_EQ(Fog(), Vec2(20.65f, 47));
}

TEST_F(Settings, BothScenesOpenTheConfiguredPrivacyPage) {
    PatchData("interface.json", R"({"privacyUrl": "https://example.org/ours"})");
    game.Launch();
    // The first two controls belong to the opening scene, where consent leads on to the menu with
    // the other two.
    for (const char* control : {"OnCLickPrivacy", "OnClickConsent", "OnClickSettingBtn", "OnCLickPrivacyPolicy"}) {
        game.Tap(control);
    }
    EXPECT_THAT(Reported("url", "url"), ElementsAre("https://example.org/ours", "https://example.org/ours"));

    PatchData("interface.json", R"({"privacyUrl": "file:///etc/passwd"})");
    // A file address is refused at launch, before anything could open it.
    EXPECT_THROW(game.Relaunch(), std::runtime_error);
}

TEST_F(Settings, AButtonIsHeardAndFeltOnEveryAndroidVersion) {
    for (const int apiLevel : {25, 26, 29}) {
        // Written before each launch, so the game starts on the phone version under test.
        PatchData("host/device.json", nlohmann::json{{"apiLevel", apiLevel}}.dump());
        LaunchWith("{}");
        game.Tap("OnClickSettingBtn");
        EXPECT_THAT(Heard(), ElementsAre("button")) << apiLevel;
        EXPECT_EQ(game.Events("vibrate").size(), 1u) << apiLevel;
    }
}

}  // namespace
