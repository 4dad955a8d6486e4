/*
 * Keeps members and their captured volumes in parallel: volume i belongs to member i, and members
 * beyond the last volume await capture. A member that leaves is only blanked, so the indices hold
 * until ForgetVolumes closes the gaps and drops every volume. CaptureNewcomers then has to run
 * before searches find anything again.
 */
#include "platform/physics/ColliderSet.h"

#include "platform/core/Prefetch.h"

void ColliderSet::Add(Collider& collider, std::uint64_t serial) {
    collider.place = members.size();
    members.push_back({&collider, serial, &collider.GetNode()});
}

void ColliderSet::ForgetVolumes() {
    // Order does not matter here, so the last member fills each gap.
    for (std::size_t i = members.size(); i-- > 0;) {
        if (members[i].collider) continue;
        // Going backwards, everything behind i is already known to be live, so the member moved
        // here needs no check of its own.
        members[i] = members.back();
        members.pop_back();
        if (i < members.size()) members[i].collider->place = i;
    }
    volumes.clear();
    bounds = {};
}

void ColliderSet::CaptureNewcomers() {
    Bounds grown = bounds;
    for (std::size_t i = volumes.size(); i < members.size(); ++i) {
        if (const std::size_t ahead = i + kPrefetchAhead; ahead < members.size()) {
            Prefetch(members[ahead].collider);
            Prefetch(members[ahead].node);
        }
        const Collider* collider = members[i].collider;
        // One that left before its capture still gets a volume, or the later indices would no
        // longer match.
        const Volume volume = collider ? collider->WorldVolume() : Volume{};
        volumes.push_back(volume);
        grown.Include(volume.GetBounds());
    }
    bounds = grown;
    gridIsStale = true;
}

void ColliderSet::BuildGrid() {
    grid.Build(volumes, bounds);
    gridIsStale = false;
}
