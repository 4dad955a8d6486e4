/*
 * Sends vibration requests through the newer and the older Android bridge and checks what the
 * simulated phone receives. Each launch first writes a device description with an API level and
 * vibrator features, which decide whether amplitudes, waveforms or predefined effects get through.
 * The results are read back as host events and log lines.
 */
#include <gmock/gmock.h>

#include "platform/core/Node.h"
#include "platform/core/Time.h"
#include "presentation/haptics/AndroidHapticManager.h"
#include "presentation/haptics/AndroidHapticManagerNew.h"
#include "presentation/haptics/HapticsManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Bridge = AndroidHapticManagerNew;

namespace {

class Haptics : public GameTest {
protected:
    void LaunchOn(int apiLevel, std::string_view vibrator = "{}") {
        // The description must be on disk before the launch. Clearing the events afterwards leaves
        // only those that the test itself causes.
        WriteData("host/device.json",
                  R"({"apiLevel": )" + std::to_string(apiLevel) + R"(, "vibrator": )" + std::string(vibrator) + "}");
        LaunchScene();
        game.ClearEvents();
    }
};

TEST_F(Haptics, APulseUsesWhatThePhoneHas) {
    // Level 25 gets no amplitude at all. From 26 on, -1 asks for full strength and other values
    // are held within 1 to 255, so 0 becomes 1 and 300 becomes 255. Without amplitude control even
    // 128 turns into 255.
    const struct {
        int apiLevel;
        const char* vibrator;
        int requested;
        const char* amplitude;
    } cases[] = {{25, "{}", 128, ""},    {26, "{}", -1, "255"},  {26, "{}", 0, "1"},
                 {29, "{}", 128, "128"}, {29, "{}", 300, "255"}, {29, R"({"amplitudeControl": false})", 128, "255"}};
    for (const auto& [apiLevel, vibrator, requested, amplitude] : cases) {
        LaunchOn(apiLevel, vibrator);
        Bridge::Vibrate(35, requested);
        EXPECT_THAT(Reported("vibrate", "ms"), ElementsAre("35")) << apiLevel;
        EXPECT_THAT(Reported("vibrate", "amplitude"), ElementsAre(amplitude)) << apiLevel << " " << requested;
    }

    LaunchOn(29, R"({"present": false})");
    Bridge::Vibrate(35, -1, true);
    EXPECT_THAT(game.Events("vibrate"), IsEmpty());
}

TEST_F(Haptics, AFailingBridgeCallIsOnlyLogged) {
    LaunchOn(29);
    // The platform refuses a length of zero; the exception must end up as one log line and not
    // reach the caller.
    Bridge::Vibrate(0);
    EXPECT_THAT(game.LogLines(), ElementsAre(testing::HasSubstr("IllegalArgumentException")));
}

TEST_F(Haptics, AllLengthsShareOneCoolDownOfRealTime) {
    LaunchOn(29);
    auto& haptics = Node::Create("haptics").Add<HapticsManager>();
    Time::SetScale(0);
    game.Step(1);
    haptics.DoHaptics_Short();
    game.Step(0.03);
    haptics.DoHaptics_Medium();
    // The refused medium pulse must not restart the cool-down. The heavy one comes 0.06 seconds
    // after the short one but only 0.03 after the medium one, and it still has to play.
    game.Step(0.03);
    haptics.DoHaptics_Heavy();
    EXPECT_THAT(Reported("vibrate", "ms"), ElementsAre("15", "60"));
}

TEST_F(Haptics, AWaveformKeepsOnlyAmplitudesThatCanBeUsed) {
    // Amplitudes are used only if there is one for each timing and the phone can control them;
    // otherwise the pattern plays without them. The log shows the values as requested, (0, 300),
    // while the phone gets 1 and 255.
    const struct {
        int apiLevel;
        const char* vibrator;
        std::vector<int> amplitudes;
        const char *played, *lastLine;
    } cases[] = {
        {26, "{}", {0, 300}, "1,255", "Vibrate ((5, 10), (0, 300), -1, False): Effect with amplitudes called"},
        {26, "{}", {9}, "", "Vibrate ((5, 10), (9), -1, False): Effect called"},
        {26, R"({"amplitudeControl": false})", {9, 9}, "", "Vibrate ((5, 10), (9, 9), -1, False): Effect called"},
        {25, "{}", {9, 9}, "", "Vibration component initialized"}};
    // Taken by value because the bridge is handed a pointer to a vector that is not const.
    for (auto [apiLevel, vibrator, amplitudes, played, lastLine] : cases) {
        LaunchOn(apiLevel, vibrator);
        Bridge::LogLevel = Bridge::logLevel::Warning;
        Bridge::Vibrate(Bridge::Pattern{5, 10}, &amplitudes);
        EXPECT_THAT(Reported("vibrate", "pattern"), ElementsAre("5,10"));
        EXPECT_THAT(Reported("vibrate", "amplitudes"), ElementsAre(played));
        EXPECT_EQ(game.LogLines().back(), lastLine);
    }
}

TEST(HapticPatterns, HoldLongTimingsAndNothingForABlankText) {
    // A piece that is no number, is negative or is empty becomes 0 instead of being dropped, so
    // later timings keep their place between on and off. The trailing comma adds a last 0.
    EXPECT_THAT(Bridge::ParsePattern(" 10, x,-5 ,20,"), ElementsAre(10, 0, 0, 20, 0));
    // This length does not fit into 32 bits.
    EXPECT_THAT(Bridge::ParsePattern(" 4294967296000 ,1"), ElementsAre(4294967296000, 1));
    for (const auto& nothing : {std::optional<std::string_view>(), std::optional<std::string_view>(""),
                                std::optional<std::string_view>(" \t ")}) {
        EXPECT_THAT(Bridge::ParsePattern(nothing), IsEmpty());
    }
}

TEST_F(Haptics, PredefinedEffectsNeedApiLevel29AndTheOlderBridgeNone) {
    for (const int apiLevel : {28, 29}) {
        LaunchOn(apiLevel);
        Bridge::Initialize();
        Bridge::VibratePredefined(Bridge::PredefinedEffect::EFFECT_HEAVY_CLICK);
        // The comparison serves as the element count: one "5" on level 29 and an empty list on
        // level 28.
        EXPECT_EQ(Reported("vibrate", "effect"), std::vector<std::string>(apiLevel == 29, "5"));
        AndroidHapticManager::Vibrate(40);
        EXPECT_EQ(Reported("vibrate", "ms").back(), "40");
    }
}

}  // namespace
