#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/physics/Volume.h"

// 0 to 31.
using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr int kLayerCount = 32;

constexpr LayerMask MaskOf(auto... layers) { return ((LayerMask{1} << layers) | ... | 0); }

// A trigger volume: a ball of diameter 1 until it is given a shape. It follows its node's position and scale; its axes
// stay those of the world. Switch it off with SetEnabled.
class Collider final : public Component {
public:
    // Upright; `height` includes both caps.
    void SetCapsule(Vec3 centre, float radius, float height);
    void SetBox(Vec3 centre, Vec3 size);

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    // Where it is at this moment.
    Volume WorldVolume() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderSet;

    Volume shape{.radius = 0.5f};
    Layer layer = 0;
    std::uint32_t place = 0;  // In the set of its layer, while it is running.
};
