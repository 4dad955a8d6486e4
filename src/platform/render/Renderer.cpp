/*
 * Each access goes through GetRenderer, which compares the version stored at construction with the
 * renderer's counter: once SetMaterial raises that from 3 to 4, a handle holding 3 yields null.
 */
#include "platform/render/Renderer.h"

MaterialInstance::MaterialInstance(Renderer& wearer, std::uint32_t materialVersion)
    : renderer(wearer), version(materialVersion) {}

Material* MaterialInstance::Get() const {
    Renderer* wearer = GetRenderer();
    return wearer ? &wearer->material : nullptr;
}

Material* MaterialInstance::operator->() const {
    Material* material = Get();
    if (!material) Handles::ThrowEmpty(typeid(Material));
    return material;
}

Renderer* MaterialInstance::GetRenderer() const {
    Renderer* wearer = renderer.Get();
    return wearer && wearer->materialVersion == version ? wearer : nullptr;
}
