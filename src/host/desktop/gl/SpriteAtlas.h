#pragma once

#include <array>
#include <map>
#include <optional>

#include "host/desktop/Worker.h"
#include "host/desktop/gl/GlObject.h"
#include "platform/render/Sprite.h"

// Paints sprites as they are needed and packs them side by side, with premultiplied alpha, so that one draw call can
// show many.
class SpriteAtlas {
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
    Shelf& ShelfFor(int width, int height);

    std::map<std::pair<const Sprite*, float>, Painting> paintings;
    std::vector<GlTexture> pages;
    std::vector<Shelf> shelves;
    Worker painter;
};
