/*
 * Packs bitmaps into one texture of fixed size. Reserve finds a place and Write uploads to it, so
 * the caller reserves first and keeps the corner.
 */
#include "host/desktop/gl/AtlasPage.h"

#include <stb_rect_pack.h>

// The context points into the skyline, so both live together on the heap, where they do not move.
struct AtlasPage::Packer {
    stbrp_context context;
    stbrp_node skyline[kSide];
};

AtlasPage::AtlasPage() : packer(std::make_unique<Packer>()) {
    stbrp_init_target(&packer->context, kSide, kSide, packer->skyline, kSide);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // This fixes the size for good but leaves the contents undefined until Write fills them.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
}

AtlasPage::~AtlasPage() = default;

std::optional<glm::ivec2> AtlasPage::Reserve(int width, int height) {
    stbrp_rect piece{.w = width, .h = height};
    if (!stbrp_pack_rects(&packer->context, &piece, 1)) return std::nullopt;
    return glm::ivec2(piece.x, piece.y);
}

void AtlasPage::Write(glm::ivec2 corner, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}
