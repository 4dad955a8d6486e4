/*
 * Tests the sound manager in a scene that holds nothing but the sound rig. Each test launches with
 * a save that sets the switches, requests sounds together with a haptic strength, and compares the
 * reported sounds and vibrations. Time between requests matters, since squad and battle sounds are
 * held back when they come too close together, while gunfire is not.
 */
#include <gmock/gmock.h>

#include "content/sounds/SoundRig.h"
#include "game/data/Prefs_Manager.h"
#include "platform/core/Node.h"
#include "presentation/sound/SoundManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum HapticsType;

namespace {

class Sound : public GameTest {
protected:
    SoundManager& LaunchWith(std::string_view saved = R"({"Music": 0})") {
        // The old launch ends before its events are cleared and its save is replaced, so nothing
        // it does on the way out reaches the new one. Music is off by default, which keeps it out
        // of the lists of heard sounds.
        game.Quit();
        game.ClearEvents();
        WriteSave(saved);
        LaunchScene(BuildSoundRig);
        Prefs_Manager::VibrationEnabled();
        game.Wait(0.1);
        return *SoundManager::Instance;
    }
};

TEST_F(Sound, EachSwitchSilencesOnlyItsOwnKind) {
    LaunchWith(R"({"Sound": 0})").PlayUISounds(uiSound::Win, HapticsMedium);
    EXPECT_THAT(Heard(), ElementsAre("Music"));
    EXPECT_THAT(Reported("vibrate", "ms"), ElementsAre("35"));

    LaunchWith(R"({"Vibration": 0, "Music": 0})").PlayUISounds(uiSound::Win, HapticsMedium);
    EXPECT_THAT(Heard(), ElementsAre("Win"));
    EXPECT_THAT(game.Events("vibrate"), IsEmpty());
}

TEST_F(Sound, ASquadSoundRingsOutAgainstItselfButNotAgainstAnother) {
    SoundManager& sound = LaunchWith();
    using enum playerSound;
    // All five requests come in one frame. The repeats are dropped, and None neither plays nor
    // makes room for the second solidersAdded. A second later the same sound is accepted again.
    for (const playerSound request :
         {prizeCollected, prizeCollected, solidersAdded, playerSound::None, solidersAdded}) {
        sound.PlayPlayerSounds(request, HapticsShort);
    }
    game.Wait(1);
    sound.PlayPlayerSounds(solidersAdded, HapticsShort);
    EXPECT_THAT(Heard(), ElementsAre("prizeCollected", "solidersAdded", "solidersAdded"));
}

TEST_F(Sound, BattleSoundsAreSpacedButTheirPulsesAreNot) {
    SoundManager& sound = LaunchWith();
    // Requests at 0, 0.15 and 0.3 s give two sounds but three pulses, as None carries a pulse too.
    for (const battleSound request : {battleSound::obstacleBreak, battleSound::aiDied, battleSound::None}) {
        sound.PlayBattleSounds(request, HapticsMedium);
        game.Wait(0.15);
    }
    EXPECT_THAT(Heard(), ElementsAre("obstacleBreak", "obstacleBreak"));
    EXPECT_EQ(game.Events("vibrate").size(), 3u);
}

TEST_F(Sound, EveryShotIsHeardFromAPooledSourceWithoutAPulse) {
    SoundManager& sound = LaunchWith();
    for (int burst = 0; burst < 2; ++burst) {
        for (int shot = 0; shot < 10; ++shot) sound.PlayBattleSounds(battleSound::GunFire, HapticsShort);
        game.Wait(1);
    }
    EXPECT_EQ(Heard(), std::vector<std::string>(20, "GunFire"));
    // Twenty shots but ten children: the second burst adds no sources to those of the first.
    EXPECT_EQ(sound.GetNode().Children().size(), 10u);
    EXPECT_THAT(game.Events("vibrate"), IsEmpty());
}

}  // namespace
