#pragma once

#include <cstdint>
#include <vector>

// Signed distances to the glyphs' edges, a byte a texel: 128 on the edge, 255 at kReach inside and 0 at kReach outside.
// Glyphs are added as texts first need them.
struct GlyphAtlas {
    static constexpr float kReach = 0.16f;  // Of the em.
    static constexpr float kTexelsPerEm = 64;

    static const GlyphAtlas& Current();

    int size = 0;
    std::vector<std::uint8_t> texels;
    // Rises whenever the texels change.
    std::uint32_t version = 0;
};
