#include "platform/render/text/KerningTable.h"

#include <utility>

// All numbers are big-endian words. A list is a count followed by its records.
namespace {
constexpr std::size_t kWord = 2;
constexpr std::size_t kLookupListField = 8;
constexpr unsigned kPairLookup = 2;
// The only kind of pair that is read: it changes the advance of its first glyph and nothing else.
constexpr unsigned kAdvanceOnly = 4;

enum LookupField { kLookupType = 0, kSubtableCount = 4, kSubtables = 6 };
enum PairField { kFormat = 0, kCoverage = 2, kFirstValues = 4, kSecondValues = 6 };
enum GlyphPairField { kPairSets = 10 };
enum ClassPairField { kLeftClasses = 8, kRightClasses = 10, kRightClassCount = 14, kClassGrid = 16 };
enum RangeField { kRangeFirst = 0, kRangeLast = 2, kRangeValue = 4, kRangeSize = 6 };
}  // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> positioningTable) : bytes(std::move(positioningTable)) {
    const Place lookups = Follow(0, kLookupListField);
    for (unsigned i = 0; i < Word(lookups); ++i) AddLookup(Follow(lookups, kWord * (1 + i)));
}

int KerningTable::Between(unsigned left, unsigned right) const {
    for (const Place subtable : pairSubtables) {
        if (const auto adjustment = Adjustment(subtable, left, right)) return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Word(Place at) const { return at + kWord <= bytes.size() ? bytes[at] << 8 | bytes[at + 1] : 0; }

void KerningTable::AddLookup(Place lookup) {
    if (Word(lookup + kLookupType) != kPairLookup) return;
    for (unsigned i = 0; i < Word(lookup + kSubtableCount); ++i) {
        const Place subtable = Follow(lookup, kSubtables + kWord * i);
        if (Word(subtable + kFirstValues) == kAdvanceOnly && Word(subtable + kSecondValues) == 0) {
            pairSubtables.push_back(subtable);
        }
    }
}

// Format 1 lists single pairs of glyphs; format 2 is a grid of classes of glyphs.
std::optional<int> KerningTable::Adjustment(Place subtable, unsigned left, unsigned right) const {
    const auto leftIndex = CoverageIndex(Follow(subtable, kCoverage), left);
    if (!leftIndex) return std::nullopt;

    if (Word(subtable + kFormat) == 1) {
        const auto pair = FindRecord(Follow(subtable, kPairSets + kWord * *leftIndex), 2 * kWord, right, false);
        if (!pair) return std::nullopt;
        return std::int16_t(Word(*pair + kWord));
    }
    const std::size_t row = ClassOf(Follow(subtable, kLeftClasses), left);
    const std::size_t column = ClassOf(Follow(subtable, kRightClasses), right);
    return std::int16_t(Word(subtable + kClassGrid + kWord * (row * Word(subtable + kRightClassCount) + column)));
}

// Bisects a list whose records begin with a glyph, or with a range of glyphs.
std::optional<KerningTable::Place> KerningTable::FindRecord(Place count, std::size_t recordSize, unsigned glyph,
                                                            bool ranges) const {
    for (unsigned low = 0, high = Word(count); low < high;) {
        const unsigned middle = (low + high) / 2;
        const Place record = count + kWord + middle * recordSize;
        if (glyph < Word(record + kRangeFirst)) {
            high = middle;
        } else if (glyph > Word(record + (ranges ? kRangeLast : kRangeFirst))) {
            low = middle + 1;
        } else {
            return record;
        }
    }
    return std::nullopt;
}

// Format 1 lists glyphs; format 2 lists ranges, each with the index of its first glyph.
std::optional<unsigned> KerningTable::CoverageIndex(Place coverage, unsigned glyph) const {
    const bool ranges = Word(coverage) == 2;
    const Place list = coverage + kWord;
    const auto record = FindRecord(list, ranges ? std::size_t(kRangeSize) : kWord, glyph, ranges);
    if (!record) return std::nullopt;
    if (ranges) return Word(*record + kRangeValue) + glyph - Word(*record + kRangeFirst);
    return unsigned((*record - list) / kWord - 1);
}

// Format 1 lists the classes of the glyphs from a first one on; format 2 lists ranges. All other glyphs are class 0.
unsigned KerningTable::ClassOf(Place classes, unsigned glyph) const {
    if (Word(classes) == 2) {
        const auto range = FindRecord(classes + kWord, kRangeSize, glyph, true);
        return range ? Word(*range + kRangeValue) : 0;
    }
    const unsigned first = Word(classes + kWord);
    const Place list = classes + 2 * kWord;
    return glyph >= first && glyph - first < Word(list) ? Word(list + kWord * (1 + glyph - first)) : 0;
}
