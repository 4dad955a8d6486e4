#pragma once

#include <array>
#include <map>
#include <optional>

#include "host/desktop/Worker.h"
#include "host/desktop/gl/GlObject.h"
#include "platform/render/Sprite.h"

// Paints sprites as they are needed and packs them beside the glyphs, with premultiplied alpha, so that one draw call
// can show them all.
class TextureAtlas {
public:
    // The least that every OpenGL ES 3 device offers.
    static constexpr int kPageSize = 2048;

    struct Region {
        GLuint texture;
        // Of the sprite's top left corner, and from there to its bottom right.
        Vec2 origin, size;
    };

    // Starts painting in the background.
    void Prepare(const Sprite& sprite, float pixelsPerUnit);
    // `shownPixelsPerUnit` is the size it has on the screen: a sprite shown small gets a reduced copy, which does not
    // shimmer.
    Region Find(const Sprite& sprite, float pixelsPerUnit, float shownPixelsPerUnit);
    // Brings the copy of the GlyphAtlas up to date. Its distances are in the alpha.
    Region UpdateGlyphs();

private:
    static constexpr int kMostHalvings = 3;

    struct Painting {
        float texelsPerUnit;
        std::shared_future<Bitmap> bitmap;
        std::array<std::optional<Region>, kMostHalvings + 1> regionByHalvings;
    };

    // A row of a page, filled from the left.
    struct Shelf {
        GLuint texture;
        int top, height;
        int usedWidth = 0;
    };

    Painting& PaintingOf(const Sprite& sprite, float pixelsPerUnit);
    Region Pack(const Bitmap& bitmap);
    Region Reserve(int width, int height);
    Shelf& ShelfFor(int width, int height);

    std::map<std::pair<const Sprite*, float>, Painting> paintings;
    std::optional<Region> glyphRegion;
    std::optional<std::uint32_t> glyphVersion;
    std::vector<GlTexture> pages;
    std::vector<Shelf> shelves;
    Worker painter;
};
