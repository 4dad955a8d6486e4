#pragma once

#include "platform/core/Component.h"
#include "platform/render/Atmosphere.h"

// Gives the scene its sky when enabled. The fog's distances belong to the quality setting.
class SkyColors final : public Component {
public:
    SkyColors(Color sky, Color fog) : skyColor(sky), fogColor(fog) {}

    void OnEnable() override {
        Atmosphere::Current().skyColor = skyColor;
        Atmosphere::Current().fogColor = fogColor;
    }

    Color skyColor, fogColor;
};
