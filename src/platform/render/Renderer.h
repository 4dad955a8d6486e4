#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

class Renderer;

// Names the material that a renderer wears now. It reads as empty once the renderer is given another, or is destroyed.
class MaterialInstance {
public:
    MaterialInstance() = default;
    MaterialInstance(Renderer& wearer, std::uint32_t materialVersion);

    Material* Get() const;
    // Throws when empty.
    Material* operator->() const;
    explicit operator bool() const { return Get() != nullptr; }
    Renderer* GetRenderer() const;

private:
    Ref<Renderer> renderer;
    std::uint32_t version = 0;
};

// Something drawn in the world with a material, of which it always holds its own copy.
class Renderer : public Component {
public:
    const Material& GetMaterial() const { return material; }
    MaterialInstance SetMaterial(const Material& value) {
        material = value;
        return {*this, ++materialVersion};
    }
    MaterialInstance OwnMaterial() { return {*this, materialVersion}; }

private:
    friend class MaterialInstance;

    Material material;
    std::uint32_t materialVersion = 0;
};
