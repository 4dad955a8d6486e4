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

    // Captures the layers that queries have asked about so far. The others can wait until somebody looks.
    void BeginStep();
    void CaptureAll(LayerMask layers);

    // As ColliderSet::ForEachTouching; an answer of false skips the rest of that layer.
    template <class Visit>
    void ForEachTouching(const Volume& probe, LayerMask layers, Visit visit) {
        queried |= layers;
        if ((withNewcomers & layers) != 0) CaptureNewcomers(layers);
        ForEachLayer(layers & occupied, [&](Layer layer) { sets[layer].ForEachTouching(probe, visit); });
    }

private:
    void ForgetVolumes(LayerMask layers);
    void CaptureNewcomers(LayerMask layers);

    std::array<ColliderSet, kLayerCount> sets;
    LayerMask occupied = 0;
    LayerMask withNewcomers = 0;
    LayerMask queried = 0;
    std::uint64_t lastSerial = 0;
};
