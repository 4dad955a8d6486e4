#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/text/TextStyle.h"

// Text in the world, centred on its node in the node's x-y plane and read from the -z side. Sizes are in world units.
class WorldLabel final : public Drawable {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value) { text = value; }

    TextStyle style{.size = 1};
    Vec2 boxSize{4, 2};
    Color color = kWhite;
    // Multiplies the colour's alpha.
    float materialAlpha = 1;
    bool facesCamera = false;

private:
    void Draw(DrawList& list) const override;

    std::string text;
};
