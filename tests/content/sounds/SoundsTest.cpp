/*
 * Synthesizes the sounds and inspects the raw samples. One helper judges a single clip, and a
 * template applies it to the table entry found for each named enumerator, so an identifier added
 * without a sound fails. The music has no table and goes straight to the first helper.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "content/sounds/Music.h"
#include "content/sounds/SoundEffects.h"
#include "platform/audio/AudioClip.h"
#include "platform/reflection/EnumNames.h"

namespace {

void ExpectAudibleWithoutClicksOrClipping(const AudioClip& clip) {
    SCOPED_TRACE(clip.name);
    const std::vector<float> samples = clip.synthesize();
    // The length may differ by one sample, since seconds times the rate need not be whole.
    ASSERT_NEAR(samples.size(), clip.seconds * AudioClip::kSampleRate, 1);
    double energy = 0;
    for (const float sample : samples) {
        // Fails on NaN too, because such a comparison is false.
        ASSERT_LT(std::abs(sample), 1);
        energy += sample * sample;
    }
    // Root mean square, so a few loud samples cannot hide a clip that is nearly silent.
    EXPECT_GT(std::sqrt(energy / double(samples.size())), 0.02);
    // An effect begins and ends in silence, and the music ends where it begins.
    EXPECT_NEAR(samples.front(), samples.back(), 0.02);
}

template <class Entry>
void ExpectAGoodClipForEveryIdentifier(const std::vector<Entry>& table) {
    for (const auto& [name, value] : kEnumerators<decltype(Entry::type)>) {
        if (name == "None") continue;
        const auto entry = std::ranges::find(table, decltype(Entry::type)(value), &Entry::type);
        // Leaves this table at the first gap, before the end iterator is dereferenced; the
        // remaining tables are still checked.
        ASSERT_NE(entry, table.end()) << name;
        ExpectAudibleWithoutClicksOrClipping(*entry->sound);
    }
}

TEST(Sounds, AreAllThereAndClean) {
    ExpectAGoodClipForEveryIdentifier(InterfaceSoundTable());
    ExpectAGoodClipForEveryIdentifier(SquadSoundTable());
    ExpectAGoodClipForEveryIdentifier(BattleSoundTable());
    ExpectAudibleWithoutClicksOrClipping(Music());
}

}  // namespace
