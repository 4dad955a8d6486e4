/*
 * Looks up shaders by name and gives access to a material's values by property. The getter and the
 * setter of a kind share one lookup, which picks the member for a slot, so both throw the same
 * exception when a colour is asked for as a float or the reverse.
 */
#include "platform/render/Material.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr Shader kShaders[] = {
    {"Lit", Shader::Program::Lit},
    {"Unlit", Shader::Program::Unlit},
    {"UI/Transition", Shader::Program::Transition},
};

constexpr float kGlowPerIntensity = 0.7f;

float Material::*FloatField(PropertyId property) {
    switch (property.slot) {
        case PropertyId::EmissionIntensity: return &Material::emissionIntensity;
        case PropertyId::Fade: return &Material::fade;
        case PropertyId::Progress: return &Material::progress;
        case PropertyId::BaseColor: break;
    }
    throw std::invalid_argument("the material property is a colour, not a float");
}

Color Material::*ColorField(PropertyId property) {
    if (property.slot != PropertyId::BaseColor) {
        throw std::invalid_argument("the material property is a float, not a colour");
    }
    return &Material::baseColor;
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
    // The table is static, so the pointers handed out stay good and can be compared.
    for (const Shader& shader : kShaders) {
        if (shader.name == name) return &shader;
    }
    return nullptr;
}

float Material::GetFloat(PropertyId property) const { return this->*FloatField(property); }

void Material::SetFloat(PropertyId property, float value) { this->*FloatField(property) = value; }

Color Material::GetColor(PropertyId property) const { return this->*ColorField(property); }

void Material::SetColor(PropertyId property, Color value) { this->*ColorField(property) = value; }

float Material::Glow() const {
    // Approaches 1 without a hard stop: intensity 1 gives about 0.5 and 5 gives about 0.97.
    return emissionIntensity > 0 ? 1 - std::exp(-kGlowPerIntensity * emissionIntensity) : 0;
}
