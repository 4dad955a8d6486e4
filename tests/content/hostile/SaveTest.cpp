/*
 * Starts and plays the game on saves and remote texts that hold wrong types, extreme numbers,
 * broken JSON or garbled bytes, and expects it to keep going. Most tests write the files while no
 * game is running, then go through a launch, a level, random input and the menus, so the values
 * are used and not just read. The random stream is seeded from the round number, which lets a
 * failing round be repeated. The last test is the exception: there the launch itself must be
 * refused.
 */
#include <nlohmann/json.hpp>

#include "game/data/Prefs_Manager.h"
#include "platform/reflection/EnumNames.h"
#include "platform/storage/DataProblems.h"
#include "playtest/Monkey.h"
#include "support/PlayableTest.h"

namespace {

using nlohmann::json;

// The last six keys are "Fetched_" and "Locally_" joined to the names in kTests, so a change to
// either list concerns the other.
constexpr const char* kKeys[] = {"Tarvo_Brin_Level",
                                 "FireRate",
                                 "Damage_Rate",
                                 "Revenue",
                                 "RevenueWinMultiplier",
                                 "Coins",
                                 "Diamonds",
                                 "QualityIsSD",
                                 "Sound",
                                 "Music",
                                 "Vibration",
                                 "GameSessionCount",
                                 "Quindrel",
                                 "Iap_StarterPack",
                                 "Iap_BumperPack",
                                 "AdsRemoved",
                                 "ShowAppOpenAfterwards",
                                 "GameInterAd",
                                 "AdmobInterAd",
                                 "ApplovinInterAd",
                                 "Lunch",
                                 "ImpressionCount",
                                 "revenue_add_OnImpression",
                                 "fb_revenue",
                                 "SetTestLocally",
                                 "Fetched_Monetization_Test",
                                 "Fetched_Revenue_Test",
                                 "Fetched_Iap_Packs_Test",
                                 "Locally_Monetization_Test",
                                 "Locally_Revenue_Test",
                                 "Locally_Iap_Packs_Test"};

// Holds values at and just past the limits of number types, as numbers and as text, since a field
// may be parsed from either. 2147483648 is one more than a 32-bit int can hold.
const json kValues = json::parse(R"([
    0, 1, -1, 2147483647, -2147483648, 2147483648, 1.5, true, null, [], {},
    "", "NaN", "Infinity", "1e999", "1.7976931348623157e308", "-1.7976931348623157e308", "5e-324", "1,2,3",
    "9223372036854775807", "-9223372036854775808", "3155378975999999999", "638713296000000000", "{}", "{0}%n\u0000"])");

constexpr const char* kTests[] = {"Monetization_Test", "Revenue_Test", "Iap_Packs_Test"};

class HostileSave : public PlayableTest {
protected:
    // With the monkey's help, so that the shop, the offers and the advertisements get to use their values too.
    void Play() {
        constexpr int kInputs = 40;
        game.Launch();
        PlayALevel();
        Monkey(game, random.Next()).Play(kInputs);
        ReturnToMenu(game);
        // The game must be closed before the next round replaces its files.
        game.Quit();
    }

    // Every field that any record has, with values that are mostly of the right type.
    std::string AnyRecord() {
        // The repeated 1 makes an ordinary value likelier, so that more records get past the first
        // checks and reach the code behind them.
        const json numbers = json::parse("[0, 1, 1, 2, -1, 2147483647, -2147483648]");
        const json fractions = json::parse("[0, 1e-45, 0.001, 24, -1, 3.4e38, -3.4e38]");
        json record{{"testVariant", AnyOf(kValues).dump()}, {"showIapPacks", true}, {"showStarterPackOnFail", true}};
        for (const char* field :
             {"adGap", "adAtLevel", "impThreshold", "starterPackShowLevel", "bumperPackSessionCount"}) {
            // One draw in twenty takes a value from kValues, often of the wrong type. The
            // fractional fields below are treated alike.
            record[field] = AnyOf(random.Chance(0.95f) ? numbers : kValues);
        }
        for (const char* field :
             {"adRevThreshold", "minRevThreshold", "starterPackDurationHours", "bumperPackDurationHours"}) {
            record[field] = AnyOf(random.Chance(0.95f) ? fractions : kValues);
        }
        return record.dump();
    }

    // Gives a whole record six times in ten and otherwise a broken text: a record cut short,
    // perhaps to nothing, a bare value, or stray closing marks. The 30,000 opening brackets try a
    // parser's nesting depth, and the long runs of newlines and letters try the text layout.
    std::string AnyText() {
        constexpr int kLong = 30'000;
        const std::string record = AnyRecord();
        const std::string broken[] = {record.substr(0, random.Index(int(record.size()))),
                                      AnyOf(kValues).dump(),
                                      std::string(kLong, '['),
                                      std::string(kLong, '\n'),
                                      R"({"testVariant": "<color=#F00></color><)" + std::string(kLong, 'W') + "\"}",
                                      "]}\\\"\\"};
        return random.Chance(0.6f) ? record : AnyOf(broken);
    }
};

// The first rounds give every key the same value, and the later ones mix them.
TEST_F(HostileSave, NoValueUnderAnyKeySpoilsTheGame) {
    for (const int round : Soak::Rounds(int(kValues.size()) + 5)) {
        random = RandomStream(round);
        json saved;
        // With 25 values, rounds 0 to 24 put a single value under all the keys; from round 25 on,
        // each key draws its own.
        for (const char* key : kKeys) saved[key] = round < std::ssize(kValues) ? kValues[round] : AnyOf(kValues);
        WriteSave(saved.dump());
        // Stops at the first failure, because an exception skips the Quit() in Play() and would
        // leave the game open for the next round.
        ASSERT_NO_THROW(Play()) << "round " << round << ": " << saved;
    }
}

TEST_F(HostileSave, AFileThatIsCutShortOrGarbledLeavesAGameThatSavesAgain) {
    game.Launch();
    Bot(game).Autoplay(1);
    game.Quit();
    // A real save, made by playing one level, is the source for all three damaged files. The
    // analytics file thus gets text of another kind even when nothing is cut or garbled.
    const std::string whole = ReadWholeFile(save.Path() / "prefs.json");

    for (const int round : Soak::Rounds(12)) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        random = RandomStream(round);
        for (const char* file : {"prefs.json", "prefs.previous.json", "analytics.jsonl"}) {
            // The + 1 keeps at least one character, so the garbling below has a place to pick
            // from.
            std::string text = random.Chance(0.3f) ? whole.substr(0, random.Index(int(whole.size())) + 1) : whole;
            for (int bytes = AnyOf(std::array{0, 1, 3, 5000}); bytes > 0; --bytes) {
                text[random.Index(int(text.size()))] = char(random.Next());
            }
            WriteWholeFile(save.Path() / file, text);
        }
        game.Launch();
        ASSERT_NO_THROW(ReturnToMenu(game));
        // The count must rise by exactly one over a relaunch. That shows the game wrote a sound
        // save over the damaged one and read it back, and did not merely survive the start.
        const int sessions = Prefs_Manager::game_sessionCount();
        RelaunchToMenu();
        ASSERT_EQ(Prefs_Manager::game_sessionCount(), sessions + 1);
        game.Quit();
    }
}

TEST_F(HostileSave, NoFetchedOrLocallyAppliedTextSpoilsTheGameOrItsPanel) {
    for (const int round : Soak::Rounds(10)) {
        random = RandomStream(round);
        // SetTestLocally alternates, so even rounds run on fetched texts and odd rounds on those
        // applied locally.
        json saved{{"Tarvo_Brin_Level", 2}, {"GameSessionCount", 3}, {"Quindrel", 1}, {"SetTestLocally", round % 2}};
        json remote;
        for (const std::string test : kTests) {
            // The three texts are drawn separately, so the remote text, the stored fetch and the
            // local edit usually differ.
            remote[test] = AnyText();
            saved["Fetched_" + test] = AnyText();
            saved["Locally_" + test] = AnyText();
        }
        WriteSave(saved.dump());
        WriteData("host/remote_config.json", remote.dump());

        ASSERT_NO_THROW({
            Play();
            LaunchToMenu();
            ReturnToMenu(game);
            game.Tap("PanelToggle.true");
            game.Tap("Open Ab Testing");
            for (const std::string test : kTests) {
                game.Tap("OnSelection." + test);
                game.Tap("modifiedJson");
                game.Type(AnyText());
                // Collected while the typed text is still in the box, so that text is drawn before
                // it is applied.
                DrawList().Collect();
                game.Tap("OnApplyTest");
            }
            game.Quit();
        }) << "round "
           << round;
    }
}

TEST_F(HostileSave, ARemoteTextTooLargeToSaveIsRefused) {
    // 16 MiB less 100 bytes. The key, quotes and braces add 24 bytes, so the remote file itself
    // stays below 16 MiB, and it is the save that has no room for the text beside its other
    // contents.
    constexpr std::size_t kJustUnderTheLargestSave = (16 << 20) - 100;
    WriteData("host/remote_config.json", json{{kTests[0], std::string(kJustUnderTheLargestSave, 'x')}}.dump());
    EXPECT_THROW(game.Launch(), DataError);
}

}  // namespace
