#pragma once

#include <cstdint>

#include "platform/render/Drawable.h"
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
class Renderer : public Drawable {
public:
    const Material& GetMaterial() const { return material; }
    MaterialInstance SetMaterial(const Material& value) {
        material = value;
        return {*this, ++materialVersion};
    }
    MaterialInstance OwnMaterial() { return {*this, materialVersion}; }
    const Material& DrawnMaterial() const { return leader ? leader->material : material; }

    // While set, this renderer is drawn with that one's material, so a model of several parts flashes and fades as one.
    Ref<Renderer> leader;

private:
    friend class MaterialInstance;

    Material material;
    std::uint32_t materialVersion = 0;
};
