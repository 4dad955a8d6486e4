#pragma once

#include <array>
#include <bit>

#include "platform/physics/ColliderSet.h"

template <class Visit>
void ForEachLayer(LayerMask layers, Visit visit) {
    for (; layers != 0; layers &= layers - 1) visit(Layer{std::countr_zero(layers)});
}

// The running colliders of the launch, layer by layer. Game code goes through Physics.h.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider& collider);
    void Remove(const Collider& collider) { sets[collider.GetLayer()].Remove(collider); }
    // Whether the collider has been running ever since it was given that serial.
    bool StillRuns(const Collider& collider, std::uint64_t serial) const;

    // The layers that may have colliders.
    LayerMask Occupied() const { return occupied; }
    ColliderSet& SetOf(Layer layer) { return sets[layer]; }

    void CaptureAll(LayerMask layers);

    // As ColliderSet::ForEachTouching; an answer of false skips the rest of that layer.
    template <class Visit>
    void ForEachTouching(const Volume& probe, LayerMask layers, Visit visit) {
        if (withNewcomers != 0) CaptureNewcomers();
        ForEachLayer(layers & occupied, [&](Layer layer) { sets[layer].ForEachTouching(probe, visit); });
    }

private:
    void CaptureNewcomers();

    std::array<ColliderSet, kLayerCount> sets;
    LayerMask occupied = 0;
    LayerMask withNewcomers = 0;
    std::uint64_t lastSerial = 0;
};
