// SALVO_MONKEY_LAUNCHES=N makes this a long soak; each launch takes 250 inputs.
#include "playtest/Monkey.h"

#include <cstdlib>

#include "playtest/Bot.h"
#include "playtest/BotMenus.h"
#include "support/GameTest.h"

namespace {

constexpr int kInputsInALaunch = 250;
// A monkey soon removes the advertisements, so it gets a new phone every few launches.
constexpr int kLaunchesOnOneSave = 3;

struct Surroundings {
    const char* name;
    const char* device = "{}";
    const char* kits = "{}";
    const char* ads = "{}";
    const char* saved = "{}";
};

const Surroundings kSurroundings[] = {
    {.name = "AsShipped"},
    {.name = "DeepInTheCampaign",
     .saved = R"({"Tarvo_Brin_Level": 9, "Coins": "1e9", "Diamonds": 4, "Revenue": 12, "GameSessionCount": 5})"},
    {.name = "OldPhoneWithACommaCulture",
     .device = R"({"memoryMB": 3000, "apiLevel": 25, "decimalSeparator": ",", "online": false})",
     .saved = R"({"Tarvo_Brin_Level": 3, "Coins": "512.5"})"},
    {.name = "TooLittleMemoryForKits", .device = R"({"memoryMB": 2048, "vibrator": {"present": false}})"},
    {.name = "SlowKits",
     .kits = R"({"firstNetwork": {"startSeconds": 12, "loadSeconds": 9}, "secondNetwork": {"loadSeconds": 20},
                 "service": {"fetchSeconds": 15}, "attribution": {"starts": false}})",
     .saved = R"({"Tarvo_Brin_Level": 5})"},
    {.name = "FailingKits",
     .kits = R"({"firstNetwork": {"showing": "Fails"}, "secondNetwork": {"showing": "ClosesBeforeReward"},
                 "service": {"fetch": "Fails"}, "events": {"starts": false}})",
     .saved = R"({"Tarvo_Brin_Level": 4})"},
    {.name = "NoFill", .kits = R"({"firstNetwork": {"fill": false}, "secondNetwork": {"starts": false}})"},
    {.name = "EveryAdvertisementOn",
     .ads = R"({"settings": {"autoplayInterstitial": true, "PlayIdleInterstital": true, "IdleAdTime": 6,
                             "showAppOpenOnLoad": true, "showConsentMsg": true, "rewardedAdPriority": "Admob",
                             "debugLogs": true, "showDebugOnToast": true}, "splashScreen": {"shown": true}})",
     .saved = R"({"Tarvo_Brin_Level": 6})"},
};

class MonkeyPlay : public GameTest, public testing::WithParamInterface<Surroundings> {};

TEST_P(MonkeyPlay, BreaksNothingAndAlwaysFindsTheMenuAgain) {
    PatchData("host/device.json", GetParam().device);
    PatchData("host/kits.json", GetParam().kits);
    PatchData("ads.json", GetParam().ads);
    const char* launchesAsked = std::getenv("SALVO_MONKEY_LAUNCHES");
    const int launches = launchesAsked ? std::atoi(launchesAsked) : 2 * kLaunchesOnOneSave;

    for (int launch = 0; launch < launches; ++launch) {
        SCOPED_TRACE(testing::Message() << "launch " << launch);
        if (launch % kLaunchesOnOneSave == 0) WriteSave(GetParam().saved);
        game.options.seed = launch;
        game.Launch();
        Monkey monkey(game, RandomStream(launch).Next() + std::string_view(GetParam().name).size());

        // Left alone it seldom wins, so half of its inputs come after a run that the bot has played out.
        ASSERT_NO_THROW({
            monkey.Play(kInputsInALaunch / 2);
            ReturnToMenu(game);
            Bot(game).PlayRun();
            monkey.Play(kInputsInALaunch / 2);
            ReturnToMenu(game);
        });
        game.Quit();
        game.ClearEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::ValuesIn(kSurroundings), [](const auto& test) { return test.param.name; });

}  // namespace
