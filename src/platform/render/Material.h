#pragma once

#include <string_view>

#include "platform/core/Color.h"

struct Shader {
    enum class Program { Lit, Unlit, Transition };

    // "Lit", "Unlit" or "UI/Transition"; null for any other name.
    static const Shader* Find(std::string_view name);

    std::string_view name;
    Program program;
};

// A material property by name: the colour "_BaseColor", or one of the floats "_EmissionIntensity", "_Fade" and
// "_Progress". Any other name does not compile.
struct PropertyId {
    enum Slot { BaseColor, EmissionIntensity, Fade, Progress };

    consteval PropertyId(const char* name) : slot(SlotOf(name)) {}

    Slot slot;

private:
    static consteval Slot SlotOf(std::string_view name) {
        if (name == "_BaseColor") return BaseColor;
        if (name == "_EmissionIntensity") return EmissionIntensity;
        if (name == "_Fade") return Fade;
        if (name == "_Progress") return Progress;
        throw "no such material property";
    }
};

// A few values, copied freely. Renderers that differ only in them still draw in one batch.
struct Material {
    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    Color GetColor(PropertyId property) const;
    void SetColor(PropertyId property, Color value);

    // How far the emission takes a colour toward white, 0 to 1.
    float Glow() const;

    friend bool operator==(const Material&, const Material&) = default;

    const Shader* shader = Shader::Find("Lit");
    // Multiplies the colours of the mesh or sprite.
    Color baseColor = kWhite;
    // Glows toward white: faintly at 0.1, fully from about 5.
    float emissionIntensity = 0;
    // Opacity.
    float fade = 1;
    float progress = 0;
    // Below 1 for what must be seen from beyond the fog's end.
    float fogStrength = 1;
};
