#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>

#include "host/desktop/gl/AtlasPage.h"
#include "host/standins/Worker.h"
#include "platform/render/Sprite.h"

// Paints sprites as they are needed and packs them beside the glyphs, with premultiplied alpha, so that one draw call
// can show them all.
class TextureAtlas {
public:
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

    struct Piece {
        AtlasPage* page;
        glm::ivec2 corner;

        // Of what lies `inset` texels inside it.
        Region RegionOf(Vec2 texels, int inset) const;
    };

    Painting& PaintingOf(const Sprite& sprite, float pixelsPerUnit);
    Region Pack(const Bitmap& bitmap);
    Piece Reserve(int width, int height);

    std::map<std::pair<const Sprite*, float>, Painting> paintings;
    std::optional<Piece> glyphPiece;
    std::optional<std::uint32_t> glyphVersion;
    std::list<AtlasPage> pages;
    Worker painter;
};
