#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Prefetch.h"

// A member's place in one Roster. A copy has none.
class RosterPlace {
public:
    RosterPlace() = default;
    RosterPlace(const RosterPlace&) {}
    RosterPlace& operator=(const RosterPlace&) = delete;

private:
    template <class>
    friend class Roster;
    static constexpr std::uint32_t kNone = -1;
    std::uint32_t index = kNone;
};

// Members in the order they joined, with constant-time leaving. A walk stays correct whatever its callback does: one
// who leaves before its turn is skipped, and one who joins waits for the next walk.
template <class T>
class Roster {
public:
    void Add(T& member, RosterPlace& place) {
        if (place.index != RosterPlace::kNone) return;
        if (gaps > entries.size() / 2) CloseGaps();
        place.index = entries.size();
        entries.push_back({&member, &place});
    }

    void Remove(RosterPlace& place) {
        if (place.index == RosterPlace::kNone) return;
        entries[place.index].member = nullptr;
        place.index = RosterPlace::kNone;
        ++gaps;
    }

    template <class Visit>
    void ForEach(Visit visit) {
        if (gaps > entries.size() / 8) CloseGaps();
        const Walk walk(walks);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (i + kPrefetchAhead < count) Prefetch(entries[i + kPrefetchAhead].member);
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member;
        RosterPlace* place;
    };

    struct Walk {
        explicit Walk(int& counter) : walks(++counter) {}
        ~Walk() { --walks; }
        int& walks;
    };

    void CloseGaps() {
        if (walks > 0) return;
        std::size_t kept = 0;
        for (const Entry& entry : entries) {
            if (!entry.member) continue;
            entry.place->index = kept;
            entries[kept++] = entry;
        }
        entries.resize(kept);
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};
