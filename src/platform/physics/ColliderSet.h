#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Grid.h"

// The running colliders of one layer, each with its volume as it was last captured.
class ColliderSet {
public:
    // One unbroken spell of a collider being switched on. Later spells have higher serials.
    struct Member {
        Collider* collider;  // Null once the spell is over.
        std::uint64_t serial;
        const Node* node;  // The collider's, so that both can be prefetched at once.
    };

    void Add(Collider& collider, std::uint64_t serial);
    void Remove(const Collider& collider) { members[collider.place].collider = nullptr; }
    // The collider is a member.
    std::uint64_t SerialOf(const Collider& collider) const { return members[collider.place].serial; }

    // Drops those that have left, and makes newcomers of the others.
    void ForgetVolumes();
    // Takes the volumes of those that have none yet.
    void CaptureNewcomers();

    std::size_t Size() const { return members.size(); }
    const Bounds& GetBounds() const { return bounds; }

    // Calls `visit` with every captured member and its volume.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            if (members[i].collider) visit(members[i], volumes[i]);
        }
    }

    // Calls `visit` with every captured member that touches `probe`, and its volume, for as long as it answers true.
    template <class Visit>
    void ForEachTouching(const Volume& probe, Visit visit) {
        const Bounds box = probe.GetBounds();
        if (!bounds.Touches(box)) return;
        if (gridIsStale) BuildGrid();
        grid.ForEachNear(box, [&](std::uint32_t i) {
            return !volumes[i].Touches(probe) || !members[i].collider || visit(members[i], volumes[i]);
        });
    }

private:
    void BuildGrid();

    std::vector<Member> members;
    std::vector<Volume> volumes;  // Of the first members; the rest are newcomers.
    Bounds bounds;
    Grid grid;  // Built only once something comes within the bounds.
    bool gridIsStale = true;
};
