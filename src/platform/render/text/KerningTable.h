#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The pair adjustments of an OpenType font's positioning table ("GPOS"), which FreeType hands over but does not read.
// What lies beyond the table's end reads as 0, so a damaged font only kerns badly.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> positioningTable);

    // What to add to the advance of glyph `left` when `right` follows it, in font units.
    int Between(unsigned left, unsigned right) const;

private:
    using Place = std::size_t;

    unsigned Word(Place at) const;
    // Where the offset stored `field` bytes into a table points.
    Place Follow(Place table, Place field) const { return table + Word(table + field); }

    void AddLookup(Place lookup);
    std::optional<int> Adjustment(Place subtable, unsigned left, unsigned right) const;
    std::optional<Place> FindRecord(Place count, std::size_t recordSize, unsigned glyph, bool ranges) const;
    std::optional<unsigned> CoverageIndex(Place coverage, unsigned glyph) const;
    unsigned ClassOf(Place classes, unsigned glyph) const;

    std::vector<std::uint8_t> bytes;
    std::vector<Place> pairSubtables;
};
