/*
 * Synthesizes a looping piece of music from a small score instead of playing a recording. Perform
 * lays the tune and the chords of each bar on a single looping tape, adds the echo, and then adds
 * bass and drums. That order matters, because the echo repeats whatever is on the tape when it is
 * added. Music wraps Perform in a clip that is given the same length as the tape.
 */
#include "content/sounds/Music.h"

#include "content/sounds/Tape.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Strings.h"

namespace {

using enum Timbre;

// At 128 beats a minute a beat lasts 0.46875 s, an eighth about 0.234 s, a bar 1.875 s, and the
// sixteen bars exactly 30 s.
constexpr float kBeat = 60.0f / 128;
constexpr float kEighth = kBeat / 2;
constexpr int kEighthsInBar = 8;
constexpr float kBar = kEighth * kEighthsInBar;

struct Chord {
    std::string_view root, voices;
};

constexpr Chord kC{"C2", "G3 C4 E4"}, kG{"G2", "G3 B3 D4"}, kAm{"A2", "A3 C4 E4"}, kF{"F2", "A3 C4 F4"};

// The tune is in eighths: "-" holds the note before it and "." is a rest.
constexpr struct Bar {
    Chord chord;
    std::string_view tune;
} kScore[] = {
    {kC, "E5 .  G5 E5 C5 -  D5 E5"},   //
    {kG, "D5 .  G5 D5 B4 -  .  G4"},   //
    {kAm, "C5 .  E5 C5 A4 -  B4 C5"},  //
    {kF, "A4 -  C5 -  F5 -  E5 D5"},   //
    {kC, "E5 .  G5 E5 C6 -  B5 A5"},   //
    {kG, "G5 .  D5 G5 B5 -  A5 G5"},   //
    {kF, "A5 -  F5 A5 G5 -  F5 E5"},   //
    {kG, "D5 -  -  -  .  G4 A4 B4"},   //
    {kAm, "C5 -  -  E5 A5 -  G5 E5"},  //
    {kF, "F5 -  -  A5 C6 -  A5 F5"},   //
    {kC, "E5 -  G5 -  E5 D5 C5 - "},   //
    {kG, "D5 -  -  B4 G4 -  B4 D5"},   //
    {kAm, "E5 -  -  A5 C6 -  B5 A5"},  //
    {kF, "A5 -  F5 -  C5 -  F5 A5"},   //
    {kG, "G5 -  F5 -  E5 -  D5 - "},   //
    {kG, "B4 -  D5 -  G5 -  .  . "},
};

constexpr int kBars = std::size(kScore);

void AddTune(Tape& tape, std::string_view tune, float start, Timbre timbre) {
    // A bar's tune needs at least eight words, since the loop below reads eight without checking.
    const std::vector<std::string_view> eighths = Strings::Words(tune);
    for (int i = 0; i < kEighthsInBar; ++i) {
        // A hold that follows a note was already counted into that note. A hold at the start of a
        // bar is silent, because notes do not carry over from the bar before.
        if (eighths[i] == "-" || eighths[i] == ".") continue;
        // For "C5 -  -  E5" the first note gets length 3: it lasts about 0.7 s and its level
        // halves every 0.48 s, so longer notes also ring longer.
        int length = 1;
        while (i + length < kEighthsInBar && eighths[i + length] == "-") ++length;
        tape.Add({.timbre = timbre,
                  .at = start + kEighth * float(i),
                  .seconds = kEighth * float(length),
                  .hz = Pitch(eighths[i]),
                  .level = 0.42f,
                  .attack = 0.008f,
                  .halfLife = 0.16f * float(length)});
    }
}

// Short chords on the off-beats, over a soft one that is held through the bar.
void AddChords(Tape& tape, const Chord& chord, float start) {
    // A gap of 0 starts all the voices together.
    tape.AddRun({.timbre = Flute, .at = start, .seconds = kBar, .level = 0.07f, .attack = 0.15f, .halfLife = 2},
                chord.voices, 0);
    for (int i = 1; i < kEighthsInBar; i += 2) {
        tape.AddRun({.timbre = Brass,
                     .at = start + kEighth * float(i),
                     .seconds = kEighth * 0.8f,
                     .level = 0.15f,
                     .halfLife = 0.06f},
                    chord.voices, 0);
    }
}

void AddBass(Tape& tape, const Chord& chord, float start) {
    // Multiples of the root's frequency, one for each eighth: 2 is an octave up, 1.5 a fifth up
    // and 0 a rest. Over C2, about 65 Hz, 1.5 gives about 98 Hz, which is G2.
    constexpr float kRootMultiples[kEighthsInBar] = {1, 0, 2, 1, 1, 0, 1.5f, 2};
    for (int i = 0; i < kEighthsInBar; ++i) {
        if (kRootMultiples[i] == 0) continue;
        tape.Add({.timbre = Brass,
                  .at = start + kEighth * float(i),
                  .seconds = kEighth * 0.95f,
                  .hz = Pitch(chord.root) * kRootMultiples[i],
                  .level = 0.5f,
                  .attack = 0.006f,
                  .halfLife = 0.16f});
    }
}

void AddDrums(Tape& tape, float start, bool endsInFill) {
    const Note kick{.timbre = Sine, .seconds = 0.15f, .hz = 140, .endHz = 42, .level = 0.7f, .halfLife = 0.05f};
    const Note snare{.timbre = Noise, .seconds = 0.13f, .hz = 1900, .level = 0.3f, .attack = 0.001f, .halfLife = 0.03f};
    const Note hat{.timbre = Noise, .seconds = 0.05f, .hz = 6000, .level = 0.09f, .attack = 0.001f, .halfLife = 0.012f};
    // Beats count from 0 at the start of the bar. The drum is taken by value, so setting its time
    // leaves the pattern note unchanged for the next hit.
    const auto hit = [&](Note drum, std::initializer_list<float> beats) {
        for (const float beat : beats) {
            drum.at = start + kBeat * beat;
            tape.Add(drum);
        }
    };
    hit(kick, {0, 2, 2.5f});
    hit(snare, {1, 3});
    hit(hat, {0.5f, 1.5f, 2.5f, 3.5f});
    // With the snare on beat 3 this makes four even sixteenths. Perform asks for it in bars 7 and
    // 15, counted from 0, the last of each half.
    if (endsInFill) hit(snare, {3.25f, 3.5f, 3.75f});
}

std::vector<float> Perform() {
    Tape tape(kBar * kBars, Tape::Ending::Loops);
    for (int bar = 0; bar < kBars; ++bar) {
        AddTune(tape, kScore[bar].tune, kBar * float(bar), bar < kBars / 2 ? Bell : Flute);
        AddChords(tape, kScore[bar].chord, kBar * float(bar));
    }
    // Before the rhythm section joins, which an echo would muddy.
    tape.AddEcho(kEighth * 1.5f, 0.2f);
    for (int bar = 0; bar < kBars; ++bar) {
        AddBass(tape, kScore[bar].chord, kBar * float(bar));
        AddDrums(tape, kBar * float(bar), bar % 8 == 7);
    }
    return std::move(tape).Finish(0.9f);
}

}  // namespace

const AudioClip& Music() {
    // Built on the first call, so every caller gets the same clip.
    static const AudioClip clip{"Music", kBar * kBars, Perform};
    return clip;
}
