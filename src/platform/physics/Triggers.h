#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

// The layer matrix, and the contacts that it allows. What is entered and left is the difference between the contacts of
// two steps. A contact is named by the serials of its colliders, so one that is switched off and on again makes new
// contacts, and their order owes nothing to addresses or to the grid.
class Triggers {
public:
    void LetLayersMeet(Layer a, Layer b);
    void Deliver(PhysicsWorld& world);

private:
    struct Contact {
        friend bool operator<(const Contact& a, const Contact& b) { return a.serials < b.serials; }

        std::pair<std::uint64_t, std::uint64_t> serials;
        Ref<Collider> older, newer;
    };
    using Callback = void (Component::*)(Collider&);

    void FindContacts(PhysicsWorld& world);
    void FindContactsBetween(ColliderSet& few, ColliderSet& many);
    // Reports each of `these` that is not among `those`.
    static void ReportDifference(const PhysicsWorld& world, const std::vector<Contact>& these,
                                 const std::vector<Contact>& those, Callback callback);

    std::array<LayerMask, kLayerCount> meets{};
    std::vector<Contact> contacts, previous;  // Both sorted.
};
