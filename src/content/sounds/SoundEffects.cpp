// The tuned sounds are in C major, like the music. The peaks are the mix: the more often a sound comes, the softer it
// is.
#include "content/sounds/SoundEffects.h"

#include <deque>

#include "content/sounds/Tape.h"
#include "platform/audio/AudioClip.h"
#include "platform/reflection/EnumNames.h"

namespace {

using enum Timbre;

// A short upward blip, with a burst of noise that halves every 4 ms to give it a hard front edge.
void Click(Tape& tape) {
    tape.Add({.timbre = Flute, .seconds = 0.08f, .hz = 520, .endHz = 900, .attack = 0.002f, .halfLife = 0.018f});
    tape.Add({.timbre = Noise, .seconds = 0.03f, .hz = 3000, .level = 0.15f, .attack = 0.001f, .halfLife = 0.004f});
}

void Fanfare(Tape& tape) {
    // The notes start 0.11 s apart but last 0.13 s, so each overlaps the next a little.
    tape.AddRun({.timbre = Brass, .seconds = 0.13f, .attack = 0.01f, .halfLife = 0.3f}, "G4 C5 E5 G5", 0.11f);
    // A run of a single pitch is a way to give a note by name instead of in hertz.
    tape.AddRun({.timbre = Brass, .at = 0.55f, .seconds = 0.12f, .attack = 0.01f, .halfLife = 0.3f}, "E5", 0);
    tape.AddRun({.timbre = Brass, .at = 0.68f, .seconds = 0.9f, .level = 0.55f, .attack = 0.015f, .halfLife = 0.28f},
                "C4 E5 G5 C6", 0);
    tape.AddRun({.timbre = Bell, .at = 0.72f, .seconds = 0.4f, .level = 0.3f}, "C6 E6 G6 C7", 0.08f);
    // The echo comes last so that it repeats everything above. The long chord ends at 1.58 s and
    // its repeat at 1.72 s, just inside the 1.75 s that the table gives this sound.
    tape.AddEcho(0.14f, 0.22f);
}

void Lament(Tape& tape) {
    // Three steps down, at 0, 0.25 and 0.5 s, lead to the E4 that starts at 0.75 s.
    tape.AddRun({.timbre = Reed, .seconds = 0.24f, .attack = 0.02f, .halfLife = 0.35f}, "G4 F#4 F4", 0.25f);
    const float last = Pitch("E4");
    // The last note sags to 0.88 of its frequency, from about 330 to 290 Hz, a little over two
    // semitones.
    tape.Add({.timbre = Reed,
              .at = 0.75f,
              .seconds = 0.7f,
              .hz = last,
              .endHz = last * 0.88f,
              .attack = 0.02f,
              .halfLife = 0.22f});
    tape.AddRun({.timbre = Flute, .at = 0.75f, .seconds = 0.7f, .level = 0.5f, .halfLife = 0.2f}, "A2", 0);
}

// Two quick bell notes a fourth apart, over a sine that sweeps upwards. The second bell ends at
// 0.26 s, within the tape's 0.28 s.
void Upgrade(Tape& tape) {
    tape.AddRun({.timbre = Bell, .seconds = 0.2f, .halfLife = 0.05f}, "E5 A5", 0.06f);
    tape.Add({.timbre = Sine, .seconds = 0.12f, .hz = 220, .endHz = 520, .level = 0.5f, .halfLife = 0.05f});
}

void CockAndCharge(Tape& tape) {
    // Two identical clacks, 0.11 s apart, each a tick of noise over a short falling reed note.
    for (const float at : {0.0f, 0.11f}) {
        tape.Add({.timbre = Noise, .at = at, .seconds = 0.06f, .hz = 2400, .attack = 0.001f, .halfLife = 0.01f});
        tape.Add(
            {.timbre = Reed, .at = at, .seconds = 0.05f, .hz = 320, .endHz = 180, .level = 0.5f, .halfLife = 0.015f});
    }
    // The charge climbs two octaves in 0.2 s. Its half-life is far longer than the note, so it
    // hardly fades on the way up.
    tape.Add({.timbre = Brass,
              .at = 0.2f,
              .seconds = 0.2f,
              .hz = 260,
              .endHz = 1046,
              .level = 0.4f,
              .attack = 0.08f,
              .halfLife = 1});
    // Enters just before the sweep ends at 0.4 s, on C6, the pitch that the sweep arrives at.
    tape.AddRun({.timbre = Bell, .at = 0.39f, .seconds = 0.4f, .level = 0.55f}, "C6 G6", 0.04f);
}

void Sparkle(Tape& tape) {
    // The sixth note starts at 0.275 s and ends at 0.575 s. Its echo ends at 0.695 s, which the
    // table's 0.72 s has to cover.
    tape.AddRun({.timbre = Bell, .seconds = 0.3f, .halfLife = 0.07f}, "G5 C6 D6 E6 G6 C7", 0.055f);
    tape.AddEcho(0.12f, 0.3f);
}

void PowerUp(Tape& tape) {
    // A C major triad and then a G major one, as six quick notes. The bells below come in at 0.3
    // s, while the last of them still sounds.
    tape.AddRun({.timbre = Reed, .seconds = 0.12f, .halfLife = 0.08f}, "C5 E5 G5 D5 G5 B5", 0.05f);
    tape.AddRun({.timbre = Bell, .at = 0.3f, .seconds = 0.45f, .level = 0.7f, .halfLife = 0.12f}, "C6 E6", 0);
}

// A low thud that drops from 260 to 90 Hz, with a brief knock of noise on top.
void Bump(Tape& tape) {
    tape.Add({.timbre = Flute, .seconds = 0.15f, .hz = 260, .endHz = 90, .attack = 0.002f, .halfLife = 0.035f});
    tape.Add({.timbre = Noise, .seconds = 0.08f, .hz = 900, .level = 0.4f, .attack = 0.001f, .halfLife = 0.015f});
}

// The second note starts while the first still rings, and ends at 0.185 s.
void Coin(Tape& tape) { tape.AddRun({.timbre = Bell, .seconds = 0.14f, .halfLife = 0.035f}, "E6 A6", 0.045f); }

void RisingChime(Tape& tape) {
    tape.AddRun({.timbre = Bell, .seconds = 0.28f, .halfLife = 0.07f}, "C5 E5 G5 C6", 0.055f);
    // The band of noise sweeps up along with the chime. Its slow attack lets it swell in behind
    // the first notes.
    tape.Add({.timbre = Noise, .seconds = 0.3f, .hz = 900, .endHz = 5000, .level = 0.12f, .attack = 0.1f});
}

// Falls through a diminished triad, where RisingChime climbs a major one.
void FallingChime(Tape& tape) {
    tape.AddRun({.timbre = Reed, .seconds = 0.22f, .halfLife = 0.07f}, "D#5 C5 F#4 D#4", 0.07f);
}

// Tone and noise both slide downwards, and the noise dies away twice as fast as the tone.
void Pop(Tape& tape) {
    tape.Add({.timbre = Flute, .seconds = 0.13f, .hz = 620, .endHz = 170, .attack = 0.002f, .halfLife = 0.04f});
    tape.Add({.timbre = Noise, .seconds = 0.08f, .hz = 1500, .endHz = 600, .level = 0.25f, .halfLife = 0.02f});
}

// A deep falling thump and a burst of noise, followed by four smaller noises. For those the pitch
// names only set the middle of the noise band, about 1760 Hz for A6. The last starts at 0.33 s and
// ends at 0.38 s.
void Crash(Tape& tape) {
    tape.Add({.timbre = Flute, .seconds = 0.35f, .hz = 150, .endHz = 42, .attack = 0.002f, .halfLife = 0.08f});
    tape.Add({.timbre = Noise,
              .seconds = 0.4f,
              .hz = 1800,
              .endHz = 250,
              .level = 0.7f,
              .attack = 0.001f,
              .halfLife = 0.07f});
    // Splinters landing.
    tape.AddRun({.timbre = Noise, .at = 0.12f, .seconds = 0.05f, .level = 0.2f, .attack = 0.001f, .halfLife = 0.01f},
                "A6 D7 F6 C7", 0.07f);
}

void Volley(Tape& tape) {
    // Three shots, each softer than the one before. Only the first entry names std::pair; the
    // braced ones take the type deduced from it. The last shot ends at 0.215 s.
    for (const auto& [at, level] : {std::pair(0.0f, 1.0f), {0.06f, 0.5f}, {0.125f, 0.3f}}) {
        tape.Add({.timbre = Sine,
                  .at = at,
                  .seconds = 0.09f,
                  .hz = 420,
                  .endHz = 120,
                  .level = level,
                  .attack = 0.002f,
                  .halfLife = 0.02f});
        // Scaled with the shot, so that tone and noise keep their balance: the third shot's noise
        // has level 0.135.
        tape.Add({.timbre = Noise,
                  .at = at,
                  .seconds = 0.07f,
                  .hz = 1400,
                  .endHz = 500,
                  .level = 0.45f * level,
                  .attack = 0.001f,
                  .halfLife = 0.014f});
    }
}

void Stomp(Tape& tape) {
    tape.Add({.timbre = Flute, .seconds = 0.5f, .hz = 110, .endHz = 36, .attack = 0.003f, .halfLife = 0.12f});
    tape.Add({.timbre = Noise, .seconds = 0.45f, .hz = 600, .endHz = 120, .level = 0.6f, .halfLife = 0.09f});
    // Two rough voices beating against each other make the growl.
    for (const float hz : {92.0f, 111.0f}) {
        // The two voices start 19 Hz apart. Both glide to 0.7 of their pitch, so the beating slows
        // to about 13 Hz as they sink.
        tape.Add({.timbre = Brass,
                  .seconds = 0.5f,
                  .hz = hz,
                  .endHz = hz * 0.7f,
                  .level = 0.35f,
                  .attack = 0.04f,
                  .halfLife = 0.16f});
    }
}

// Makes one table entry: the identifier, and a clip named after it that is composed on a tape of
// the given length. `peak` is the level of the loudest sample once the tape is finished.
template <class Entry>
Entry Sound(decltype(Entry::type) type, void (*compose)(Tape&), float seconds, float peak) {
    // Entries keep pointers to these clips. A deque leaves its elements where they are when it
    // grows at the end; a vector would move them and leave the earlier pointers dangling.
    static std::deque<AudioClip> clips;
    // Captures by value, so it does not depend on the arguments of a call that has returned.
    const auto synthesize = [=] {
        // The tape stops at `seconds`, and whatever a composer places beyond that is dropped. When
        // a sound gets longer, its length in the table must grow too.
        Tape tape(seconds);
        compose(tape);
        return std::move(tape).Finish(peak);
    };
    return {type, &clips.emplace_back(AudioClip{std::string(EnumName(type)), seconds, synthesize})};
}

}  // namespace

// Each row gives the identifier, the composer, the length in seconds and the peak. The table is
// built on the first call and shared by later ones.
const std::vector<UISounds>& InterfaceSoundTable() {
    static const std::vector table{
        Sound<UISounds>(uiSound::button, Click, 0.09f, 0.3f),
        Sound<UISounds>(uiSound::Win, Fanfare, 1.75f, 0.5f),
        Sound<UISounds>(uiSound::Failed, Lament, 1.5f, 0.4f),
        Sound<UISounds>(uiSound::UpgradeLevel, Upgrade, 0.28f, 0.32f),
        Sound<UISounds>(uiSound::NewWeapon, CockAndCharge, 0.85f, 0.42f),
        Sound<UISounds>(uiSound::GetReward, Sparkle, 0.72f, 0.36f),
    };
    return table;
}

// The lengths leave little to spare: Coin's last note ends at 0.185 s of 0.2 s, and RisingChime's
// at 0.445 s of 0.46 s.
const std::vector<PlayerSounds>& SquadSoundTable() {
    static const std::vector table{
        Sound<PlayerSounds>(playerSound::tierUpgrade, PowerUp, 0.78f, 0.34f),
        Sound<PlayerSounds>(playerSound::obstacleHit, Bump, 0.16f, 0.34f),
        Sound<PlayerSounds>(playerSound::prizeCollected, Coin, 0.2f, 0.15f),
        Sound<PlayerSounds>(playerSound::solidersAdded, RisingChime, 0.46f, 0.36f),
        Sound<PlayerSounds>(playerSound::SoliderRemoved, FallingChime, 0.45f, 0.32f),
    };
    return table;
}

// The gunfire template in the sound rig looks up the GunFire row by its identifier, so that row
// has to stay.
const std::vector<BattleSounds>& BattleSoundTable() {
    static const std::vector table{
        Sound<BattleSounds>(battleSound::aiDied, Pop, 0.14f, 0.22f),
        Sound<BattleSounds>(battleSound::obstacleBreak, Crash, 0.42f, 0.45f),
        Sound<BattleSounds>(battleSound::GunFire, Volley, 0.23f, 0.17f),
        Sound<BattleSounds>(battleSound::MonsterAttack, Stomp, 0.52f, 0.48f),
    };
    return table;
}
