#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Random.h"

enum class Timbre { Sine, Flute, Reed, Brass, Bell, Noise };

// One sound: it swells over `attack`, dies away, and is faded to nothing by its end.
struct Note {
    Timbre timbre = Timbre::Sine;
    float at = 0;
    float seconds = 0.2f;
    // The pitch, or for noise the middle of its band.
    float hz = 440;
    // Glides there over the note's length; 0 stays.
    float endHz = 0;
    float level = 1;
    float attack = 0.004f;
    // The level halves this often.
    float halfLife = 0.1f;
};

// "A4" is 440 Hz. A sharp is written "F#5".
float Pitch(std::string_view name);

// Mono samples that notes are mixed into.
class Tape {
public:
    enum class Ending { Stops, Loops };

    // In a loop, whatever rings on past the end is heard at the start, so it has no seam.
    explicit Tape(float seconds, Ending tapeEnding = Ending::Stops);

    void Add(const Note& note);
    // Plays `note` at each of the blank-separated pitches in turn, `gap` apart.
    void AddRun(Note note, std::string_view pitches, float gap);
    void AddEcho(float delay, float level);

    // Scaled so that the loudest sample is `peak`.
    std::vector<float> Finish(float peak) &&;

private:
    void MixIn(std::size_t index, float sample);

    std::vector<float> samples;
    Ending ending;
    RandomStream noise;
};
