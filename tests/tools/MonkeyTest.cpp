/*
 * Plays random input against the real game under many combinations of device, kits, advertisements
 * and saves, and fails on the first exception. Each entry of the table becomes one test, which
 * patches the data files, then runs its rounds. A round writes the save once and launches the game
 * three times on it, so later launches inherit what earlier ones left. Within a launch, random
 * input alternates with a return to the menu and one run by the bot.
 */
#include "playtest/Bot.h"
#include "playtest/BotMenus.h"
#include "playtest/Monkey.h"
#include "playtest/Referee.h"
#include "support/GameTest.h"
#include "support/Soak.h"

namespace {

// Split into two halves of 125, one before the bot's run and one after it.
constexpr int kInputsInALaunch = 250;
// A monkey soon removes the advertisements, so it gets a new phone every few launches.
constexpr int kLaunchesOnOneSave = 3;

// A field that an entry leaves out stays an empty JSON object.
struct Surroundings {
    const char* name;
    const char* device = "{}";
    const char* kits = "{}";
    const char* ads = "{}";
    const char* saved = "{}";
};

// The name is also the test's suffix and part of its seed. So it must be unique and made of
// letters, digits or underscores, and renaming an entry changes the input it gets.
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
    {.name = "OffersAtEveryTurn",
     .saved = R"({"Tarvo_Brin_Level": 2, "GameSessionCount": 5, "SetTestLocally": 1,
                  "Locally_Monetization_Test": "{\"adGap\": 1}",
                  "Locally_Iap_Packs_Test": "{\"showIapPacks\": true, \"showStarterPackOnFail\": true, )"
              R"(\"starterPackShowLevel\": 1, \"bumperPackSessionCount\": 1, )"
              R"(\"starterPackDurationHours\": 0.05, \"bumperPackDurationHours\": 0.01}"})"},
    {.name = "EveryAdvertisementOn",
     .ads = R"({"settings": {"autoplayInterstitial": true, "PlayIdleInterstital": true, "IdleAdTime": 6,
                             "showAppOpenOnLoad": true, "showConsentMsg": true, "rewardedAdPriority": "Admob",
                             "debugLogs": true, "showDebugOnToast": true}, "splashScreen": {"shown": true}})",
     .saved = R"({"Tarvo_Brin_Level": 6})"},
};

// Names the test.
void PrintTo(const Surroundings& surroundings, std::ostream* out) { *out << surroundings.name; }

class MonkeyPlay : public GameTest, public testing::WithParamInterface<Surroundings> {
protected:
    // Left alone the monkey seldom wins, so half of its inputs come after a run that the bot has played out.
    void PlayOneLaunch(std::uint64_t seed) {
        game.options.seed = seed;
        game.Launch();
        // Made after the launch and before the monkey, so it is there for both halves of the input
        // and for the bot's run.
        const Referee referee(game);
        // The complement never equals the seed itself, so the monkey and the game are not seeded
        // alike.
        Monkey monkey(game, ~seed);
        monkey.Play(kInputsInALaunch / 2);
        // The monkey may stop on any screen, while the bot's run is to begin from the menu.
        ReturnToMenu(game);
        Bot(game).PlayRun();
        monkey.Play(kInputsInALaunch / 2);
        ReturnToMenu(game);
        game.Quit();
        game.ClearEvents();
    }
};

TEST_P(MonkeyPlay, BreaksNothingAndAlwaysFindsTheMenuAgain) {
    PatchData("host/device.json", GetParam().device);
    PatchData("host/kits.json", GetParam().kits);
    PatchData("ads.json", GetParam().ads);

    for (const int round : Soak::Rounds(1)) {
        // Round 0 starts from the hash of the name, round 1 from that plus one. A round therefore
        // repeats without the ones before it, but another standard library may hash differently.
        RandomStream seeds(std::hash<std::string_view>()(GetParam().name) + round);
        WriteSave(GetParam().saved);
        for (int launch = 0; launch < kLaunchesOnOneSave; ++launch) {
            // The message gives the round to repeat: for round 7, SALVO_ROUNDS=7 runs that one
            // alone, with all its launches.
            ASSERT_NO_THROW(PlayOneLaunch(seeds.Next())) << "round " << round << ", launch " << launch;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, MonkeyPlay, testing::ValuesIn(kSurroundings), testing::PrintToStringParamName());

}  // namespace
