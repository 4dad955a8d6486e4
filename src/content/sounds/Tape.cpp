/*
 * Synthesizes sound into a buffer of samples. Add turns a note into a waveform or filtered noise,
 * shapes its loudness and mixes it in, and AddRun does so for a list of pitches. Writes go through
 * MixIn, which decides what happens past the end of the tape. Finish comes last: it scales the
 * whole and gives the samples away.
 */
#include "content/sounds/Tape.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/core/Strings.h"

namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kReleaseSeconds = 0.02f;

// Seconds must not be negative, or the cast to an unsigned type would give a huge count.
std::size_t SampleCount(float seconds) { return std::size_t(std::lround(seconds * kRate)); }

// One cycle made of a few harmonics, so that high notes stay clean.
class Waveform {
public:
    Waveform(std::initializer_list<float> harmonics) {
        // Runs one step past the cycle, so that At can interpolate from the last point without
        // wrapping round.
        for (int i = 0; i <= kSize; ++i) {
            float multiple = 0;
            for (const float level : harmonics) cycle[i] += level * std::sin(2 * kPi * ++multiple * float(i) / kSize);
        }
    }

    float At(float phase) const {
        const float place = phase * kSize;
        // The limit keeps index + 1 inside the table even for a phase of exactly 1.
        const int index = std::min(int(place), kSize - 1);
        return Lerp(cycle[index], cycle[index + 1], place - float(index));
    }

private:
    static constexpr int kSize = 512;
    std::array<float, kSize + 1> cycle{};
};

const Waveform& WaveformOf(Timbre timbre) {
    static const Waveform sine{1};
    static const Waveform flute{1, 0.25f, 0.12f};
    static const Waveform reed{0.9f, 0, 0.3f, 0, 0.15f, 0, 0.07f};
    static const Waveform brass{0.7f, 0.4f, 0.27f, 0.17f, 0.11f, 0.07f, 0.04f};
    static const Waveform bell{0.9f, 0.1f, 0, 0.22f, 0, 0, 0.05f};
    switch (timbre) {
        case Timbre::Flute: return flute;
        case Timbre::Reed: return reed;
        case Timbre::Brass: return brass;
        case Timbre::Bell: return bell;
        // Noise also ends up here, but Add filters random samples for it and leaves the waveform
        // unused.
        default: return sine;
    }
}

// Keeps a band of noise about an octave wide, at much the same loudness wherever the band lies.
class BandPass {
public:
    float Filter(float input, float hz) {
        // The cap on the frequency keeps the step below about 0.87, so the feedback between the
        // two stages stays stable.
        const float step = 2 * std::sin(kPi * std::min(hz, kRate / 7) / kRate);
        low += step * band;
        band += step * (input - low - band);
        // A higher band is also wider and lets more noise through; this division evens out the
        // loudness.
        return band / std::sqrt(step);
    }

private:
    float low = 0, band = 0;
};

}  // namespace

float Pitch(std::string_view name) {
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    // The position in kScale is the number of semitones above C. "F#5" gives 5 + 1 - 9 + 12 = 9
    // semitones above A4, about 740 Hz. The octave is a single digit.
    const int semitonesAboveA4 = int(kScale.find(name.front())) + (name[1] == '#') - 9 + 12 * (name.back() - '4');
    return 440 * std::exp2(float(semitonesAboveA4) / 12);
}

Tape::Tape(float seconds, Ending tapeEnding) : samples(SampleCount(seconds)), ending(tapeEnding) {}

void Tape::Add(const Note& note) {
    const std::size_t first = SampleCount(note.at), count = SampleCount(note.seconds);
    // A constant ratio per sample makes the glide even in pitch. It is a double because rounding
    // errors would build up over thousands of multiplications.
    const double glide = note.endHz > 0 ? std::pow(double(note.endHz) / note.hz, 1.0 / double(count)) : 1;
    const float decay = std::exp2(-1 / (note.halfLife * kRate));
    const Waveform& wave = WaveformOf(note.timbre);

    BandPass band;
    double hz = note.hz;
    float phase = 0, level = note.level;
    for (std::size_t i = 0; i < count; ++i, hz *= glide, level *= decay) {
        const float tone = note.timbre == Timbre::Noise ? band.Filter(noise.Range(-1, 1), float(hz)) : wave.At(phase);
        // The attack must be above zero, or the first sample would divide zero by zero.
        const float swell = Clamp01(float(i) / (note.attack * kRate));
        const float release = Clamp01(float(count - 1 - i) / (kReleaseSeconds * kRate));
        MixIn(first + i, tone * level * swell * release);
        phase += float(hz) / kRate;
        if (phase >= 1) phase -= 1;
    }
}

void Tape::AddRun(Note note, std::string_view pitches, float gap) {
    for (const std::string_view pitch : Strings::Words(pitches)) {
        note.hz = Pitch(pitch);
        Add(note);
        note.at += gap;
    }
}

void Tape::AddEcho(float delay, float level) {
    // Reading from a copy gives a single repeat; otherwise the echo would echo itself.
    const std::vector<float> dry = samples;
    const std::size_t offset = SampleCount(delay);
    for (std::size_t i = 0; i < dry.size(); ++i) MixIn(i + offset, dry[i] * level);
}

void Tape::MixIn(std::size_t index, float sample) {
    // Wraps only once, so anything more than a full length past the end is dropped.
    if (index >= samples.size() && ending == Ending::Loops) index -= samples.size();
    if (index < samples.size()) samples[index] += sample;
}

std::vector<float> Tape::Finish(float peak) && {
    // Fades the last 0.02 s down to zero, so a note cut off by the end does not click. A loop is
    // left alone, as a fade would be heard at the seam.
    if (ending == Ending::Stops) {
        const std::size_t tail = std::min(SampleCount(kReleaseSeconds), samples.size());
        for (std::size_t i = 0; i < tail; ++i) samples[samples.size() - 1 - i] *= float(i) / float(tail);
    }
    // Starts above zero so that a silent tape does not divide by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
    return std::move(samples);
}
